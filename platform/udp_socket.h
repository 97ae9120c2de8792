#pragma once

#include "platform/host_lookup.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class UdpStatus { Ok, TimedOut, Cancelled, Failed };

struct UdpResult {
    UdpStatus status = UdpStatus::Ok;
    // Receive: the datagram's full length, which may exceed the buffer (the rest was dropped).
    std::size_t size = 0;
    // Why the call did not succeed.
    std::string error;

    bool Ok() const { return status == UdpStatus::Ok; }
};

// A UDP client socket connected to one peer, so the kernel drops datagrams from any other sender.
// Cancel may be called from any thread: it ends a waiting Receive at once and makes every later
// call answer Cancelled. Every other call belongs to one thread at a time.
class UdpSocket {
public:
    explicit UdpSocket(HostLookup lookup = SystemHostLookup);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Resolves the host (IPv4 or IPv6) and connects to the first of its addresses that takes it.
    // A Cancel during the lookup ends the call at once; the lookup finishes on its own thread.
    UdpResult Connect(const HostPort& peer);
    UdpResult Send(std::span<const std::uint8_t> datagram);
    // Waits at most timeoutSeconds for one datagram from the peer.
    UdpResult Receive(std::span<std::uint8_t> buffer, double timeoutSeconds);
    void Cancel();
    void Close();

    // The port the system picked for this socket, 0 before Connect.
    std::uint16_t LocalPort() const;

private:
    struct Lookup;

    UdpResult Refusal() const;
    HostLookupResult Resolve(const HostPort& peer);

    const HostLookup lookup_;

    int socket_ = -1;
    int wakeUp_ = -1; // eventfd that Cancel signals
    std::atomic<bool> cancelled_{false};
};

} // namespace platform

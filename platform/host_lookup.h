#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <vector>

namespace platform {

// A peer written as "host", "host:port", "[v6]" or "[v6]:port"; a bare IPv6 literal such as "::1"
// is a host without a port.
struct HostPort {
    std::string host;
    std::uint16_t port = 0;

    // Empty when the text names no host, a host in brackets or with colons that is no IPv6 address,
    // or a port outside 1-65535.
    static std::optional<HostPort> Parse(std::string_view text, std::uint16_t defaultPort);
};

// One address a host name resolved to, ready for connect().
struct SocketAddress {
    int family = AF_UNSPEC;
    sockaddr_storage address{};
    socklen_t size = 0;
};

struct HostLookupResult {
    std::vector<SocketAddress> addresses;
    // Why there are none.
    std::string error;
};

// Resolves a host (IPv4 or IPv6) for UDP. It may block as long as the resolver takes, and may be
// called on any thread.
using HostLookup = std::function<HostLookupResult(const HostPort& peer)>;

// The system resolver.
HostLookupResult SystemHostLookup(const HostPort& peer);

} // namespace platform

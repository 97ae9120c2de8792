#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace support {

// An SNTP responder on the loopback address at a free port, serving on its own thread. Every
// request gets the reply set last; the reply's fields can be made wrong one by one.
class TimeServer {
public:
    enum class Family { IPv4, IPv6 };
    enum class Kind {
        Answer, // answers at once
        Silent, // never answers
        Hold,   // answers when ReleaseHeld is called
    };
    struct Timestamp {
        std::uint32_t seconds = 0;
        std::uint32_t fraction = 0;
    };
    struct Reply {
        Kind kind = Kind::Answer;
        Timestamp transmit{3'976'214'400u, 0}; // 2026-01-01 00:00:00
        std::uint8_t leap = 0;
        std::uint8_t version = 4;
        std::uint8_t mode = 4;
        std::uint8_t stratum = 2;
        std::size_t size = 48;
        // Sent after the first `size` bytes: extension fields, a MAC, padding.
        std::vector<std::uint8_t> tail;
        // When set, a datagram with this transmit time goes first to the requester from another socket.
        std::optional<Timestamp> foreignFirst;
    };

    explicit TimeServer(Family family = Family::IPv4);
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    // "127.0.0.1:port" or "[::1]:port".
    std::string Address() const;
    std::uint16_t Port() const { return port_; }

    void SetReply(const Reply& reply);
    // A sound reply of the given kind.
    void SetReply(Kind kind);
    // Sends the answers of every held request, in arrival order.
    void ReleaseHeld();

    int Requests() const;
    std::vector<std::uint8_t> LastRequest() const;
    // Waits until at least `count` requests arrived; false when the guard ran out first.
    bool WaitForRequests(int count, std::chrono::milliseconds guard = std::chrono::seconds(10)) const;

    static std::vector<std::uint8_t> Datagram(const Reply& reply);

private:
    struct Sender {
        std::vector<std::uint8_t> address; // the raw sockaddr
        std::vector<std::uint8_t> answer;
    };

    void Serve();
    void Handle(const Sender& sender, const std::vector<std::uint8_t>& request);
    void SendTo(int from, const Sender& sender, const std::vector<std::uint8_t>& datagram) const;

    Family family_;
    int socket_ = -1;
    int foreign_ = -1; // the other socket of foreignFirst
    int stop_ = -1;    // eventfd that ends Serve
    std::uint16_t port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    Reply reply_;
    int requests_ = 0;
    std::vector<std::uint8_t> lastRequest_;
    std::vector<Sender> held_;

    std::thread thread_;
};

} // namespace support

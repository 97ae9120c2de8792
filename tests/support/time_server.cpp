/*
 * Answers time requests over loopback UDP from a background thread, with replies a test can shape.
 * Serve waits on the request socket and on an eventfd, and passes each datagram to Handle, which
 * records it and answers, holds or ignores it as the current reply says. The mutex guards the
 * reply, the request record and the held answers, which the test's thread and the server's thread
 * share. Sending happens outside the lock.
 */
#include "tests/support/time_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace support {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), "time server: " + what);
}

int BoundLoopbackSocket(TimeServer::Family family) {
    const int domain = family == TimeServer::Family::IPv4 ? AF_INET : AF_INET6;
    const int fd = ::socket(domain, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        Fail("socket");
    }
    int bound = -1;
    if (family == TimeServer::Family::IPv4) {
        // The port stays 0 from the braces, so bind picks a free one, which the constructor reads
        // back with getsockname.
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    } else {
        sockaddr_in6 local{};
        local.sin6_family = AF_INET6;
        local.sin6_addr = in6addr_loopback;
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    }
    if (bound != 0) {
        ::close(fd);
        Fail("bind");
    }
    return fd;
}

// Writes the most significant byte first, as network order needs: 3976214400 is 0xED003780 and
// becomes ED 00 37 80.
void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }
}

} // namespace

TimeServer::TimeServer(Family family)
    : family_(family), socket_(BoundLoopbackSocket(family)), foreign_(BoundLoopbackSocket(family)),
      stop_(eventfd(0, EFD_CLOEXEC)) {
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (stop_ < 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        Fail("set-up");
    }
    port_ = family == Family::IPv4 ? ntohs(reinterpret_cast<const sockaddr_in*>(&local)->sin_port)
                                   : ntohs(reinterpret_cast<const sockaddr_in6*>(&local)->sin6_port);
    // Serve polls at once, so the thread starts only after both descriptors have been checked.
    thread_ = std::thread([this] { Serve(); });
}

TimeServer::~TimeServer() {
    const std::uint64_t one = 1;
    // Makes the eventfd readable, which wakes a poll that has no timeout. The join must precede
    // the closes, or Serve could poll closed descriptors.
    [[maybe_unused]] const auto written = ::write(stop_, &one, sizeof one);
    thread_.join();
    ::close(socket_);
    ::close(foreign_);
    ::close(stop_);
}

std::string TimeServer::Address() const {
    const std::string host = family_ == Family::IPv4 ? "127.0.0.1" : "[::1]";
    return host + ":" + std::to_string(port_);
}

void TimeServer::SetReply(const Reply& reply) {
    std::lock_guard lock(mutex_);
    reply_ = reply;
}

void TimeServer::SetReply(Kind kind) {
    // Starts from the defaults, so fields changed by an earlier SetReply are reset too.
    Reply reply;
    reply.kind = kind;
    SetReply(reply);
}

void TimeServer::ReleaseHeld() {
    std::vector<Sender> held;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list under the lock means each held answer is sent once. The answers
        // were built on arrival, so a later SetReply does not alter them.
        held.swap(held_);
    }
    for (const auto& sender : held) {
        SendTo(socket_, sender, sender.answer);
    }
}

int TimeServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::uint8_t> TimeServer::LastRequest() const {
    std::lock_guard lock(mutex_);
    return lastRequest_;
}

bool TimeServer::WaitForRequests(int count, std::chrono::milliseconds guard) const {
    std::unique_lock lock(mutex_);
    // The predicate is checked before waiting, so requests that have already arrived count.
    return arrived_.wait_for(lock, guard, [&] { return requests_ >= count; });
}

std::vector<std::uint8_t> TimeServer::Datagram(const Reply& reply) {
    // At least 48 bytes are allocated so the writes up to offset 47 fit even for a short reply.
    // The resize below then cuts to the wanted size: with size 20 the transmit time is dropped,
    // and the tail follows byte 19.
    std::vector<std::uint8_t> bytes(std::max<std::size_t>(reply.size, 48), 0);
    // Leap takes the top two bits, version the next three and mode the last three: 0, 4 and 4 give
    // 0x24.
    bytes[0] = static_cast<std::uint8_t>((reply.leap << 6) | ((reply.version & 7) << 3) | (reply.mode & 7));
    bytes[1] = reply.stratum;
    PutBigEndian(bytes, 40, reply.transmit.seconds);
    PutBigEndian(bytes, 44, reply.transmit.fraction);
    bytes.resize(reply.size);
    bytes.insert(bytes.end(), reply.tail.begin(), reply.tail.end());
    return bytes;
}

void TimeServer::Serve() {
    // A longer request is cut to 512 bytes, and LastRequest shows it that way.
    std::vector<std::uint8_t> buffer(512);
    for (;;) {
        pollfd waits[] = {{socket_, POLLIN, 0}, {stop_, POLLIN, 0}};
        // An interrupted poll leaves revents at zero, so the loop reaches the continue below and
        // polls again.
        if (::poll(waits, 2, -1) < 0 && errno != EINTR) {
            return;
        }
        if (waits[1].revents != 0) {
            return;
        }
        if ((waits[0].revents & POLLIN) == 0) {
            continue;
        }
        sockaddr_storage from{};
        socklen_t length = sizeof from;
        const auto received =
            ::recvfrom(socket_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (received < 0) {
            continue;
        }
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&from);
        Handle({{raw, raw + length}, {}}, {buffer.begin(), buffer.begin() + received});
    }
}

void TimeServer::Handle(const Sender& sender, const std::vector<std::uint8_t>& request) {
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        lastRequest_ = request;
        // Copied under the lock, so a SetReply during the sends affects only later requests.
        reply = reply_;
        if (reply.kind == Kind::Hold) {
            held_.push_back({sender.address, Datagram(reply)});
        }
    }
    arrived_.notify_all();
    // Independent of kind: a silent or held request still gets this datagram at once, from a port
    // the requester did not ask.
    if (reply.foreignFirst) {
        Reply foreign = reply;
        foreign.transmit = *reply.foreignFirst;
        SendTo(foreign_, sender, Datagram(foreign));
    }
    if (reply.kind == Kind::Answer) {
        SendTo(socket_, sender, Datagram(reply));
    }
}

void TimeServer::SendTo(int from, const Sender& sender, const std::vector<std::uint8_t>& datagram) const {
    ::sendto(from, datagram.data(), datagram.size(), 0,
             reinterpret_cast<const sockaddr*>(sender.address.data()),
             static_cast<socklen_t>(sender.address.size()));
}

} // namespace support

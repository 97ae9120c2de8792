#include "platform/udp_socket.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

std::string ErrnoText(const std::string& what) {
    return what + ": " + std::error_code(errno, std::generic_category()).message();
}

std::optional<std::uint16_t> ParsePort(std::string_view digits) {
    unsigned value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc{} || stop != end || value == 0 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

std::optional<HostPort> Make(std::string_view host, std::string_view portText, std::uint16_t defaultPort) {
    if (host.empty()) {
        return std::nullopt;
    }
    if (portText.empty()) {
        return HostPort{std::string(host), defaultPort};
    }
    const auto port = ParsePort(portText);
    if (!port) {
        return std::nullopt;
    }
    return HostPort{std::string(host), *port};
}

} // namespace

std::optional<HostPort> HostPort::Parse(std::string_view text, std::uint16_t defaultPort) {
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const auto rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) {
            return std::nullopt;
        }
        if (rest == ":") {
            return std::nullopt;
        }
        return Make(text.substr(1, close - 1), rest.empty() ? rest : rest.substr(1), defaultPort);
    }
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
        return Make(text, {}, defaultPort);
    }
    if (colon + 1 == text.size()) {
        return std::nullopt;
    }
    return Make(text.substr(0, colon), text.substr(colon + 1), defaultPort);
}

UdpSocket::UdpSocket() : wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

UdpSocket::~UdpSocket() {
    Close();
    if (wakeUp_ >= 0) {
        ::close(wakeUp_);
    }
}

UdpResult UdpSocket::Refusal() const {
    if (cancelled_) {
        return {UdpStatus::Cancelled, 0, "cancelled"};
    }
    if (wakeUp_ < 0) {
        return {UdpStatus::Failed, 0, "no wake-up descriptor"};
    }
    if (socket_ < 0) {
        return {UdpStatus::Failed, 0, "not connected"};
    }
    return {};
}

UdpResult UdpSocket::Connect(const HostPort& peer) {
    Close();
    if (cancelled_) {
        return Refusal();
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    const auto service = std::to_string(peer.port);
    const int resolved = getaddrinfo(peer.host.c_str(), service.c_str(), &hints, &found);
    if (resolved != 0) {
        const std::string reason = resolved == EAI_SYSTEM ? ErrnoText("getaddrinfo") : gai_strerror(resolved);
        return {UdpStatus::Failed, 0, "cannot resolve " + peer.host + ": " + reason};
    }
    std::string lastError = "no address for " + peer.host;
    for (const addrinfo* address = found; address != nullptr && socket_ < 0; address = address->ai_next) {
        const int candidate =
            ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (candidate < 0) {
            lastError = ErrnoText("socket");
            continue;
        }
        if (::connect(candidate, address->ai_addr, address->ai_addrlen) != 0) {
            lastError = ErrnoText("connect");
            ::close(candidate);
            continue;
        }
        socket_ = candidate;
    }
    freeaddrinfo(found);
    if (socket_ < 0) {
        return {UdpStatus::Failed, 0, lastError};
    }
    return Refusal();
}

UdpResult UdpSocket::Send(std::span<const std::uint8_t> datagram) {
    if (auto refused = Refusal(); !refused.Ok()) {
        return refused;
    }
    const auto sent = ::send(socket_, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    if (sent < 0) {
        return {UdpStatus::Failed, 0, ErrnoText("send")};
    }
    if (static_cast<std::size_t>(sent) != datagram.size()) {
        return {UdpStatus::Failed, static_cast<std::size_t>(sent), "datagram cut on send"};
    }
    return {UdpStatus::Ok, datagram.size(), {}};
}

UdpResult UdpSocket::Receive(std::span<std::uint8_t> buffer, double timeoutSeconds) {
    using std::chrono::steady_clock;
    const auto deadline =
        steady_clock::now() + std::chrono::duration_cast<steady_clock::duration>(
                                  std::chrono::duration<double>(std::max(timeoutSeconds, 0.0)));
    for (;;) {
        if (auto refused = Refusal(); !refused.Ok()) {
            return refused;
        }
        const auto left = std::chrono::duration<double, std::milli>(deadline - steady_clock::now()).count();
        const int waitMs = static_cast<int>(std::clamp(std::ceil(left), 0.0, 1'000'000.0));
        pollfd waits[] = {{socket_, POLLIN, 0}, {wakeUp_, POLLIN, 0}};
        const int ready = ::poll(waits, 2, waitMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return {UdpStatus::Failed, 0, ErrnoText("poll")};
        }
        if (cancelled_) {
            return Refusal();
        }
        if (ready == 0) {
            if (steady_clock::now() < deadline) {
                continue;
            }
            return {UdpStatus::TimedOut, 0, "no answer in time"};
        }
        if ((waits[0].revents & (POLLIN | POLLERR)) == 0) {
            return {UdpStatus::Failed, 0, "socket closed"};
        }
        const auto received = ::recv(socket_, buffer.data(), buffer.size(), MSG_TRUNC | MSG_DONTWAIT);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            continue;
        }
        if (received < 0) {
            return {UdpStatus::Failed, 0, ErrnoText("recv")};
        }
        return {UdpStatus::Ok, static_cast<std::size_t>(received), {}};
    }
}

void UdpSocket::Cancel() {
    cancelled_ = true;
    if (wakeUp_ >= 0) {
        const std::uint64_t one = 1;
        // A full counter still wakes the waiter, so a failed write needs no handling.
        [[maybe_unused]] const auto written = ::write(wakeUp_, &one, sizeof one);
    }
}

void UdpSocket::Close() {
    if (socket_ >= 0) {
        ::close(socket_);
        socket_ = -1;
    }
}

std::uint16_t UdpSocket::LocalPort() const {
    if (socket_ < 0) {
        return 0;
    }
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    if (local.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&local)->sin6_port);
    }
    return ntohs(reinterpret_cast<const sockaddr_in*>(&local)->sin_port);
}

} // namespace platform

/*
 * Runs a connected UDP socket whose waits can be broken from another thread. Connect resolves the
 * peer on a detached thread and keeps the first address that accepts a socket; Send and Receive
 * then use that descriptor. Each wait polls an eventfd beside the descriptor it is really waiting
 * for, and Cancel sets a flag and signals that eventfd. Cancelling is final: neither the flag nor
 * the eventfd is ever reset, so a later Connect is refused too.
 */
#include "platform/udp_socket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// Reads errno, so it has to run before another system call can overwrite it.
std::string ErrnoText(const std::string& what) {
    return what + ": " + std::error_code(errno, std::generic_category()).message();
}

} // namespace

UdpSocket::UdpSocket(HostLookup lookup)
    : lookup_(std::move(lookup)), wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

UdpSocket::~UdpSocket() {
    Close();
    if (wakeUp_ >= 0) {
        ::close(wakeUp_);
    }
}

// The order decides which reason is reported: a cancelled socket answers Cancelled even when it is
// also unconnected. A default result, which is Ok, means the call may go ahead.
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

// A lookup runs on a thread of its own, which nobody waits for: the resolver cannot be cut short,
// so a cancelled Connect returns at once and leaves the lookup to end by itself. The thread and the
// socket share this record; the last one to let go frees it.
struct UdpSocket::Lookup {
    Lookup() : done(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Lookup() {
        if (done >= 0) {
            ::close(done);
        }
    }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    const int done; // eventfd the thread signals when the result is in
    // Set after result is written, so a reader that sees true may read result without a lock.
    std::atomic<bool> finished{false};
    HostLookupResult result; // written by the thread before finished
};

HostLookupResult UdpSocket::Resolve(const HostPort& peer) {
    auto lookup = std::make_shared<Lookup>();
    if (lookup->done < 0) {
        return {{}, ErrnoText("eventfd")};
    }
    try {
        // The thread captures copies of the resolver and peer, and a share of the record, but
        // never this: it may outlive the socket object.
        std::thread([lookup, resolve = lookup_, peer] {
            try {
                // An exception that left a detached thread would end the program, so it becomes an
                // error result with no addresses.
                lookup->result = resolve(peer);
            } catch (const std::exception& error) {
                lookup->result = {{}, "cannot resolve " + peer.host + ": " + error.what()};
            }
            lookup->finished = true;
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(lookup->done, &one, sizeof one);
        }).detach();
    } catch (const std::system_error& error) {
        return {{}, std::string("no lookup thread: ") + error.what()};
    }
    // Both conditions are tested again after every wake-up, so an interrupted poll just goes
    // round. A signal sent between the test and the poll is not lost, because the eventfd stays
    // readable.
    while (!lookup->finished && !cancelled_) {
        pollfd waits[] = {{lookup->done, POLLIN, 0}, {wakeUp_, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0 && errno != EINTR) {
            return {{}, ErrnoText("poll")};
        }
    }
    if (!lookup->finished) {
        return {{}, "cancelled"};
    }
    return std::move(lookup->result);
}

UdpResult UdpSocket::Connect(const HostPort& peer) {
    Close();
    // Tested without the socket check, since having no descriptor is normal at this point.
    if (cancelled_ || wakeUp_ < 0) {
        return Refusal();
    }
    const HostLookupResult found = Resolve(peer);
    if (cancelled_) {
        return Refusal();
    }
    if (found.addresses.empty()) {
        return {UdpStatus::Failed, 0, found.error};
    }
    std::string lastError = "no address for " + peer.host;
    for (const SocketAddress& address : found.addresses) {
        const int candidate = ::socket(address.family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
        if (candidate < 0) {
            lastError = ErrnoText("socket");
            continue;
        }
        if (::connect(candidate, reinterpret_cast<const sockaddr*>(&address.address), address.size) != 0) {
            // The error text is taken before close, which may change errno.
            lastError = ErrnoText("connect");
            ::close(candidate);
            continue;
        }
        socket_ = candidate;
        break;
    }
    if (socket_ < 0) {
        return {UdpStatus::Failed, 0, lastError};
    }
    // Gives Ok, unless a Cancel came in while the addresses were being tried.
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
    // A negative timeout counts as zero, which still polls once and so picks up a datagram already
    // queued. The deadline is fixed here, so interruptions don't extend the wait.
    const auto deadline =
        steady_clock::now() + std::chrono::duration_cast<steady_clock::duration>(
                                  std::chrono::duration<double>(std::max(timeoutSeconds, 0.0)));
    for (;;) {
        if (auto refused = Refusal(); !refused.Ok()) {
            return refused;
        }
        const auto left = std::chrono::duration<double, std::milli>(deadline - steady_clock::now()).count();
        // Rounded up so that 0.4 ms left waits 1 ms instead of spinning on zero. The cap keeps the
        // value within int; a longer timeout is served by several rounds, as the deadline is
        // checked again when poll runs out.
        const int waitMs = static_cast<int>(std::clamp(std::ceil(left), 0.0, 1'000'000.0));
        pollfd waits[] = {{socket_, POLLIN, 0}, {wakeUp_, POLLIN, 0}};
        const int ready = ::poll(waits, 2, waitMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return {UdpStatus::Failed, 0, ErrnoText("poll")};
        }
        // Checked before the socket, so a cancel wins over a datagram that arrived at the same
        // time.
        if (cancelled_) {
            return Refusal();
        }
        if (ready == 0) {
            if (steady_clock::now() < deadline) {
                continue;
            }
            return {UdpStatus::TimedOut, 0, "no answer in time"};
        }
        // POLLERR goes on to recv, which fetches the pending error, such as a refused port, for
        // the message.
        if ((waits[0].revents & (POLLIN | POLLERR)) == 0) {
            return {UdpStatus::Failed, 0, "socket closed"};
        }
        // MSG_TRUNC returns the real length: 60 bytes sent into a buffer of 48 give 60.
        // MSG_DONTWAIT keeps recv from blocking past the deadline if the datagram poll announced
        // has been dropped; the loop then waits again.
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
    // The flag is set before the signal, so a woken waiter finds it true.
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
        // Marks the socket as unconnected, which makes a second Close harmless and Send and
        // Receive refuse.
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
    // The port sits in a family-specific structure and in network byte order.
    if (local.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&local)->sin6_port);
    }
    return ntohs(reinterpret_cast<const sockaddr_in*>(&local)->sin_port);
}

} // namespace platform

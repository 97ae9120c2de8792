/*
 * Relays TCP connections between loopback clients and one target port. The constructor listens and
 * starts a thread that accepts, and each accepted client gets a thread of its own, which opens a
 * connection to the target and copies bytes both ways. These threads poll with a short timeout, so
 * they notice the stopping flag that the destructor sets before it joins them.
 */
#include "tests/support/backend/cutting_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace support {
namespace {

constexpr int PollMilliseconds = 50;

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

CuttingProxy::CuttingProxy(std::uint16_t targetPort) : targetPort_(targetPort) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname then reads back.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof(address);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the proxy cannot listen");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

CuttingProxy::~CuttingProxy() {
    // The acceptor is joined before the relays because it alone adds to relays_, and the listener
    // stays open until nothing polls it.
    stopping_ = true;
    acceptor_.join();
    ::close(listener_);
    std::lock_guard lock(threadsMutex_);
    for (std::thread& relay : relays_) {
        relay.join();
    }
}

void CuttingProxy::Accept() {
    while (!stopping_) {
        pollfd wait{listener_, POLLIN, 0};
        if (::poll(&wait, 1, PollMilliseconds) <= 0) {
            continue;
        }
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client >= 0) {
            std::lock_guard lock(threadsMutex_);
            relays_.emplace_back([this, client] { Relay(client); });
        }
    }
}

void CuttingProxy::Relay(int client) {
    const int target = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(targetPort_);
    if (target < 0 || ::connect(target, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(client);
        if (target >= 0) {
            ::close(target);
        }
        return;
    }
    std::size_t forwarded = 0;
    // The first connection to get here after arming takes the count and resets it, so one arming
    // cuts one connection. Connections already relaying keep going.
    std::size_t cut = cutAfter_.exchange(0);
    char buffer[16384];
    bool open = true;
    while (open && !stopping_) {
        pollfd waits[2] = {{client, POLLIN, 0}, {target, POLLIN, 0}};
        if (::poll(waits, 2, PollMilliseconds) <= 0) {
            continue;
        }
        for (int side = 0; side < 2 && open; ++side) {
            if ((waits[side].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            std::size_t room = sizeof(buffer);
            if (side == 0 && cut > 0) {
                // Forwarding stops exactly at the cut: with a cut of 20000, a full first read
                // takes 16384 bytes and the next at most 3616.
                room = std::min(room, cut - forwarded);
            }
            const ssize_t read = ::recv(waits[side].fd, buffer, room, 0);
            // End of stream on either side closes both. MSG_NOSIGNAL turns a write to a closed
            // peer into an error instead of a signal that would end the test program.
            if (read <= 0 ||
                ::send(waits[1 - side].fd, buffer, static_cast<std::size_t>(read), MSG_NOSIGNAL) != read) {
                open = false;
                break;
            }
            if (side == 0) {
                forwarded += static_cast<std::size_t>(read);
                open = cut == 0 || forwarded < cut;
            }
        }
    }
    ::close(client);
    ::close(target);
}

} // namespace support

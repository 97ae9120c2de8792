// castle-cards-notice-recorder
//
// A stand-in for a desktop on a session bus of its own: a notification server that shows nothing
// and prints each notification it is given, and a time server on the loopback address that tells
// the real time. Prints "time-server ADDRESS" first, then one line for each notification shown or
// taken away, until it is stopped (SIGINT or SIGTERM).
#include "tests/support/notification_server.h"
#include "tests/support/time_server.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <thread>

namespace {

volatile std::sig_atomic_t stopped = 0;

// Seconds from 1900, as the time protocol counts them.
support::TimeServer::Timestamp NowOnTheWire() {
    constexpr std::uint64_t UnixEpochOnTheWire = 2'208'988'800;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    const auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds);
    return {static_cast<std::uint32_t>(seconds.count() + UnixEpochOnTheWire),
            static_cast<std::uint32_t>((static_cast<std::uint64_t>(fraction.count()) << 32) / 1'000'000'000)};
}

} // namespace

int main() {
    std::signal(SIGINT, [](int) { stopped = 1; });
    std::signal(SIGTERM, [](int) { stopped = 1; });
    support::NotificationServer notifications;
    support::TimeServer time;
    std::cout << "time-server " << time.Address() << std::endl;
    std::size_t notified = 0;
    std::size_t closed = 0;
    while (stopped == 0) {
        support::TimeServer::Reply reply;
        reply.transmit = NowOnTheWire();
        time.SetReply(reply);
        const auto received = notifications.Notified();
        for (; notified < received.size(); ++notified) {
            const auto& one = received[notified];
            std::cout << "notified " << one.id << " app=" << one.appName << " urgency=" << one.urgency
                      << " icon=" << one.icon << " title=\"" << one.summary << "\" text=\"" << one.body
                      << "\"" << std::endl;
        }
        const auto taken = notifications.Closed();
        for (; closed < taken.size(); ++closed) {
            std::cout << "closed " << taken[closed] << std::endl;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}

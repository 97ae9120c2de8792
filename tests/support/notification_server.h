#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sd_bus;

namespace support {

// A desktop notification server on the session bus that shows nothing and keeps what it is asked,
// answering on a thread of its own.
class NotificationServer {
public:
    struct Received {
        std::uint32_t id = 0;
        std::string appName;
        std::string icon;
        std::string summary;
        std::string body;
        int urgency = -1;
    };

    // On the bus DBUS_SESSION_BUS_ADDRESS names; throws when it cannot take the server's name.
    NotificationServer();
    ~NotificationServer();
    NotificationServer(const NotificationServer&) = delete;
    NotificationServer& operator=(const NotificationServer&) = delete;

    std::vector<Received> Notified() const;
    std::vector<std::uint32_t> Closed() const;

    // Called on the server's thread.
    std::uint32_t Take(Received received);
    void Close(std::uint32_t id);

private:
    void Serve();

    sd_bus* bus_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<Received> notified_;
    std::vector<std::uint32_t> closed_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace support

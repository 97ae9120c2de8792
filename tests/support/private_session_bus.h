#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace support {

// A session bus of the test's own (a dbus-daemon on a socket in a temporary folder), which
// DBUS_SESSION_BUS_ADDRESS names while it lives; the variable is put back and the daemon stopped at
// the end.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const std::string& Address() const { return address_; }

private:
    std::filesystem::path folder_;
    std::string address_;
    std::optional<std::string> previous_;
    pid_t daemon_ = -1;
};

} // namespace support

#include "tests/support/private_session_bus.h"

#include "tests/support/temp_folder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace support {

PrivateSessionBus::PrivateSessionBus() : folder_(MakeTempFolder("castle-cards-bus-")) {
    const std::filesystem::path socket = folder_ / "bus";
    address_ = "unix:path=" + socket.string();
    std::string addressOption = "--address=" + address_;
    std::vector<char*> argv{const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                            const_cast<char*>("--nofork"), const_cast<char*>("--nopidfile"), addressOption.data(),
                            nullptr};
    if (posix_spawnp(&daemon_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("PrivateSessionBus: dbus-daemon cannot be started");
    }
    for (int wait = 0; wait < 500 && !std::filesystem::exists(socket); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!std::filesystem::exists(socket)) {
        throw std::runtime_error("PrivateSessionBus: dbus-daemon made no socket");
    }
    if (const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        previous_ = before;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
}

PrivateSessionBus::~PrivateSessionBus() {
    if (previous_) {
        setenv("DBUS_SESSION_BUS_ADDRESS", previous_->c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    kill(daemon_, SIGTERM);
    waitpid(daemon_, nullptr, 0);
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

} // namespace support

/*
 * Starts a dbus-daemon as a child process and points DBUS_SESSION_BUS_ADDRESS at it. The
 * constructor blocks on a pipe until the daemon has printed its address, and changes the
 * environment only after that. The destructor undoes these steps, so clients should be done with
 * the bus by then.
 */
#include "tests/support/private_session_bus.h"

#include "tests/support/temp_folder.h"

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace support {

PrivateSessionBus::PrivateSessionBus() : folder_(MakeTempFolder("castle-cards-bus-")) {
    // The daemon prints its address once it listens: until then a client could find no one there.
    int ready[2];
    if (pipe(ready) != 0) {
        throw std::runtime_error("PrivateSessionBus: no pipe");
    }
    std::string addressOption = "--address=unix:path=" + (folder_ / "bus").string();
    // The child inherits the pipe's write end under the same number, so descriptor 5 gives
    // "--print-address=5".
    std::string printOption = "--print-address=" + std::to_string(ready[1]);
    std::vector<char*> argv{const_cast<char*>("dbus-daemon"),
                            const_cast<char*>("--session"),
                            const_cast<char*>("--nofork"),
                            const_cast<char*>("--nopidfile"),
                            addressOption.data(),
                            printOption.data(),
                            nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    const int started = posix_spawnp(&daemon_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a daemon that exits early ends the read loop below
    // instead of leaving it blocked.
    close(ready[1]);
    std::string printed;
    char byte = 0;
    while (started == 0 && read(ready[0], &byte, 1) == 1 && byte != '\n') {
        printed += byte;
    }
    close(ready[0]);
    if (started != 0 || printed.empty()) {
        throw std::runtime_error("PrivateSessionBus: dbus-daemon did not start");
    }
    address_ = printed;
    // An unset variable leaves previous_ empty, which tells the destructor to unset it rather than
    // restore a value.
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
    // Reaps the child, and makes sure it has ended before its socket folder is removed.
    waitpid(daemon_, nullptr, 0);
    // The error code overload reports a failed removal without throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

} // namespace support

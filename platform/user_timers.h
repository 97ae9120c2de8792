#pragma once

#include "engine/date_time.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The programs that speak to the user's service manager, by name on PATH or by path.
struct UserManagerPrograms {
    std::string systemdRun = "systemd-run";
    std::string systemctl = "systemctl";
};

// One-shot commands the user's service manager (systemd --user) runs later, as transient timer
// units, also once the game has quit. The programs are run without a shell.
class UserTimers {
public:
    using Programs = UserManagerPrograms;

    explicit UserTimers(Programs programs = {}) : programs_(std::move(programs)) {}

    // Whether the user's service manager runs: its private socket is in $XDG_RUNTIME_DIR.
    static bool ManagerRunning();

    // Runs the command at the time (any kind; the wall clock, so a suspended machine catches up) as
    // the unit (a name of letters, digits and dashes); false when no service manager took it.
    bool Start(const std::string& unit, engine::DateTime at, const std::vector<std::string>& command) const;
    // The calendar spec of the instant, in UTC to the second.
    static std::string CalendarSpec(engine::DateTime at);
    // Stops every timer unit the pattern (a glob, as systemctl reads one) names; false when no
    // service manager could be asked.
    bool StopMatching(const std::string& pattern) const;

private:
    Programs programs_;
};

} // namespace platform

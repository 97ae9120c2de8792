/*
 * Turns a time and a command into a systemd-run call that sets up a transient timer, and stops
 * such timers through systemctl. Both report success only when the program exits with 0.
 */
#include "platform/user_timers.h"

#include "platform/child_process.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

bool UserTimers::ManagerRunning() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // With an error code, a missing or unreadable path gives false instead of an exception.
    std::error_code error;
    return runtime != nullptr && runtime[0] == '/' &&
           std::filesystem::is_socket(std::filesystem::path(runtime) / "systemd" / "private", error);
}

std::string UserTimers::CalendarSpec(engine::DateTime at) {
    // Converted first because the text is labelled UTC; fields are zero-padded, so month 3 prints
    // as 03.
    const engine::CivilTime civil = engine::ToUtc(at).ToCivil();
    char spec[40];
    std::snprintf(spec, sizeof spec, "%04d-%02d-%02d %02d:%02d:%02d UTC", civil.year, civil.month, civil.day,
                  civil.hour, civil.minute, civil.second);
    return spec;
}

bool UserTimers::Start(const std::string& unit, engine::DateTime at,
                       const std::vector<std::string>& command) const {
    // AccuracySec narrows systemd's default window of a minute. The closing "--" keeps dashes in
    // the command from being read as systemd-run options.
    std::vector<std::string> arguments{programs_.systemdRun,
                                       "--user",
                                       "--quiet",
                                       "--collect",
                                       "--unit=" + unit,
                                       "--on-calendar=" + CalendarSpec(at),
                                       "--timer-property=AccuracySec=1s",
                                       "--"};
    arguments.insert(arguments.end(), command.begin(), command.end());
    return RunProgram(arguments) == 0;
}

bool UserTimers::StopMatching(const std::string& pattern) const {
    return RunProgram({programs_.systemctl, "--user", "stop", "--", pattern}) == 0;
}

} // namespace platform

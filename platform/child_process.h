#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Runs a program with the arguments as given, never through a shell, found on PATH unless the
// first argument names a path; waits for it to end. Its output is dropped. Its exit status, or
// none when it could not be started or did not exit by itself.
std::optional<int> RunProgram(const std::vector<std::string>& arguments);

} // namespace platform

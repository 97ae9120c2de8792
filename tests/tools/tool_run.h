#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tools_test {

struct ToolRun {
    // The exit status, or -1 when the program did not exit by itself.
    int exitCode = -1;
    // The signal that ended it, or 0.
    int signal = 0;
    // Standard output and standard error together.
    std::string output;
};

struct ToolLimits {
    // The program's address space (ulimit -v), or 0 for none. Not applied under AddressSanitizer,
    // whose shadow memory alone takes more.
    std::size_t addressSpaceBytes = 0;
    // A program still running after this long is killed, and reported as the signal.
    int guardSeconds = 120;
};

// Runs the program (the first argument) with the rest as its arguments, no shell between.
ToolRun RunTool(const std::vector<std::string>& arguments, const ToolLimits& limits = {});

} // namespace tools_test

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for.
struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> dataDirectory;
};

struct ParsedOptions {
    enum class Outcome { Run, ShowHelp, Invalid };
    Outcome outcome = Outcome::Run;
    Options options;
    // Why the command line is invalid.
    std::string error;
};

// The arguments after the program's name.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string Usage();

} // namespace app

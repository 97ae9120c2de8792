#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A screen or window size in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// What the command line asks for.
struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::filesystem::path> script;
    // The headless screen's size, or the window's size at the start.
    std::optional<ScreenSize> size;
    // The game's chance from this seed instead of the clock: a repeatable run.
    std::optional<std::uint32_t> seed;
    // Times every frame and prints the frame-time report at the end of the run.
    bool frameStats = false;
    // Paces a headless run's frames to real time, as a window's are, so the network and other
    // programs have the time a player would give them.
    bool realTime = false;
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

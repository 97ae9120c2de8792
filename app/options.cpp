#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

// Longer runs than this are surely a typing error (over 30,000 years at 64 frames a second).
constexpr double MaxSeconds = 1e12;

std::optional<std::int64_t> ParseFrames(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(value) || value < 0 ||
        value > MaxSeconds) {
        return std::nullopt;
    }
    return value;
}

ParsedOptions Invalid(std::string error) {
    ParsedOptions parsed;
    parsed.outcome = ParsedOptions::Outcome::Invalid;
    parsed.error = std::move(error);
    return parsed;
}

} // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") {
            parsed.outcome = ParsedOptions::Outcome::ShowHelp;
            return parsed;
        }
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        if (argument != "--frames" && argument != "--seconds" && argument != "--data-dir") {
            return Invalid("unknown option \"" + argument + "\"");
        }
        if (i + 1 == arguments.size()) {
            return Invalid(argument + " needs a value");
        }
        const std::string& value = arguments[++i];
        if (argument == "--frames") {
            if (options.frames) {
                return Invalid("--frames given twice");
            }
            options.frames = ParseFrames(value);
            if (!options.frames) {
                return Invalid("--frames needs a whole number of frames, 0 or more, not \"" + value + "\"");
            }
        } else if (argument == "--seconds") {
            if (options.seconds) {
                return Invalid("--seconds given twice");
            }
            options.seconds = ParseSeconds(value);
            if (!options.seconds) {
                return Invalid("--seconds needs a number of seconds, 0 or more, not \"" + value + "\"");
            }
        } else {
            if (options.dataDirectory) {
                return Invalid("--data-dir given twice");
            }
            if (value.empty()) {
                return Invalid("--data-dir needs a folder");
            }
            options.dataDirectory = value;
        }
    }
    if (options.frames && options.seconds) {
        return Invalid("give --frames or --seconds, not both");
    }
    return parsed;
}

std::string Usage() {
    return "usage: castle-cards [--headless] [--frames N | --seconds S] [--data-dir DIR]\n"
           "  --headless      run without a window, at a fixed 1/64 s per frame\n"
           "  --frames N      stop after N frames\n"
           "  --seconds S     stop after S seconds of game time\n"
           "  --data-dir DIR  keep saved games and preferences in DIR\n"
           "  --help          show this text\n";
}

} // namespace app

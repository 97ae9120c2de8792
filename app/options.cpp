/*
 * Turns the command line into options in one pass from left to right, stopping at the first
 * mistake or at --help. Flags are set on the spot, while an option with a value consumes the next
 * argument and hands it to a parser that answers nullopt for bad text. The main loop turns that
 * nullopt into a message quoting the text. Conflicts between options are checked once the loop is
 * over, so their order on the command line makes no difference.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

// Longer runs than this are surely a typing error (over 30,000 years at 64 frames a second).
constexpr double MaxSeconds = 1e12;

// The whole text as one number of type T: a sign T cannot hold, or anything after the number, is none.
template <class T> std::optional<T> ParseNumber(const std::string& text) {
    // T decides what is accepted: std::from_chars reads no minus sign into an unsigned type, so
    // "-1" is refused as a seed but parsed for frames. It also skips no leading spaces and takes
    // no plus sign.
    T value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number too large for T comes back as an error, and stop shows leftovers: for "64fps" it
    // halts at "f", short of end, so the text is refused rather than read as 64.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> ParseFrames(const std::string& text) {
    const std::optional<std::int64_t> frames = ParseNumber<std::int64_t>(text);
    // "-5" is a valid signed number, so the sign has to be refused here; "0" passes.
    return frames && *frames >= 0 ? frames : std::nullopt;
}

std::optional<double> ParseSeconds(const std::string& text) {
    const std::optional<double> seconds = ParseNumber<double>(text);
    // std::from_chars also reads "inf" and "nan" into a double, so a successful parse alone does
    // not prove a usable length of time.
    return seconds && std::isfinite(*seconds) && *seconds >= 0 && *seconds <= MaxSeconds ? seconds
                                                                                         : std::nullopt;
}

// Beyond common screens; a screenshot this size still fits in memory (256 MB).
constexpr int MaxSide = 8192;

// "WIDTHxHEIGHT", both from 1 to MaxSide.
std::optional<ScreenSize> ParseSize(const std::string& text) {
    // The first x splits the text: for "1280x1920" cross is 4, the width is read from the first
    // four characters and the height from those after the x.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    ScreenSize size;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto width = std::from_chars(begin, begin + cross, size.width);
    const auto height = std::from_chars(begin + cross + 1, end, size.height);
    // Both numbers must fill their side of the x. "1280 x1920" fails because the width stops at
    // the space, "1x2x3" because the height stops at the second x, and "x600" because there are no
    // width digits.
    if (width.ec != std::errc{} || width.ptr != begin + cross || height.ec != std::errc{} ||
        height.ptr != end || size.width < 1 || size.height < 1 || size.width > MaxSide ||
        size.height > MaxSide) {
        return std::nullopt;
    }
    return size;
}

// Starts from a fresh result, so options read before the mistake are not passed on.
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
        // Arguments after --help are not looked at, but a mistake before it has already ended the
        // parse: "--help --bogus" shows the help, "--bogus --help" is invalid.
        if (argument == "--help") {
            parsed.outcome = ParsedOptions::Outcome::ShowHelp;
            return parsed;
        }
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        if (argument == "--frame-stats") {
            options.frameStats = true;
            continue;
        }
        if (argument == "--real-time") {
            options.realTime = true;
            continue;
        }
        // Known names are checked before the value is looked for, so an unknown last argument is
        // called unknown, not short of a value. It also leaves --data-dir as the sole case for the
        // final else below. A new option with a value must be added here and in that chain.
        if (argument != "--frames" && argument != "--seconds" && argument != "--data-dir" &&
            argument != "--script" && argument != "--size" && argument != "--seed") {
            return Invalid("unknown option \"" + argument + "\"");
        }
        if (i + 1 == arguments.size()) {
            return Invalid(argument + " needs a value");
        }
        // The next argument is taken whatever it looks like: "--script --headless" names a file
        // called "--headless". The increment keeps the loop from reading the value as an option.
        const std::string& value = arguments[++i];
        if (argument == "--frames") {
            // A filled optional can only come from an earlier --frames, since a value that fails
            // to parse returns at once. The other options with values find their duplicates the
            // same way.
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
        } else if (argument == "--script") {
            if (options.script) {
                return Invalid("--script given twice");
            }
            if (value.empty()) {
                return Invalid("--script needs a file");
            }
            options.script = value;
        } else if (argument == "--seed") {
            if (options.seed) {
                return Invalid("--seed given twice");
            }
            options.seed = ParseNumber<std::uint32_t>(value);
            if (!options.seed) {
                return Invalid("--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"");
            }
        } else if (argument == "--size") {
            if (options.size) {
                return Invalid("--size given twice");
            }
            options.size = ParseSize(value);
            if (!options.size) {
                return Invalid("--size needs WIDTHxHEIGHT in pixels, each from 1 to " +
                               std::to_string(MaxSide) + ", not \"" + value + "\"");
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
    // Having the optional is what counts, not its value, so even "--frames 0" conflicts with a
    // script.
    if (options.script && (options.frames || options.seconds)) {
        return Invalid("a --script run ends with its script: give no --frames or --seconds");
    }
    return parsed;
}

std::string Usage() {
    return "usage: castle-cards [--headless] [--frames N | --seconds S | --script FILE] [--size WxH]\n"
           "                    [--data-dir DIR] [--seed N] [--frame-stats] [--real-time]\n"
           "  --headless      run without a window, at a fixed 1/64 s per frame\n"
           "  --real-time     keep a headless run's frames to real time, as a window does\n"
           "  --frames N      stop after N frames\n"
           "  --seconds S     stop after S seconds of game time\n"
           "  --script FILE   run the steps of FILE (taps, keys, waits, screenshots, checks), then stop\n"
           "  --size WxH      the screen's size in pixels (headless), or the window's at the start\n"
           "  --data-dir DIR  keep saved games and preferences in DIR\n"
           "  --seed N        draw the game's chance from seed N (0 to 4294967295), not the clock\n"
           "  --frame-stats   at the end, print the median, 99th-percentile and worst frame times\n"
           "                  and the slowest frame of each scene change\n"
           "  --help          show this text\n";
}

} // namespace app

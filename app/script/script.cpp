/*
 * Turns script text into a list of checked steps, or into one error that names the script and the
 * line. ReadScript loads a file and hands its text to ParseScript, which goes line by line: Split
 * cuts the line into words and ReadStep makes a step of them. Both report a bad line through the
 * same error string, and the first such line ends the parse, so a partly read script is never
 * returned. Each step keeps its line number and source text, from which Describe builds the prefix
 * of later reports.
 */
#include "app/script/script.h"

#include "engine/enum_names.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace app {
namespace {

using Kind = ScriptStep::Kind;

// Longer waits than this are surely a typing error (over a year of game time).
constexpr double MaxWaitSeconds = 3.2e7;

// Some keys have two names: "back" and "escape", "return" and "enter".
const engine::EnumNames<engine::Key> KeyNames = {
    {engine::BackKey, "back"},       {engine::Key::Escape, "escape"}, {engine::Key::Return, "return"},
    {engine::Key::Return, "enter"},  {engine::Key::Space, "space"},   {engine::Key::Backspace, "backspace"},
    {engine::Key::Delete, "delete"}, {engine::Key::Left, "left"},     {engine::Key::Right, "right"},
    {engine::Key::Up, "up"},         {engine::Key::Down, "down"},     {engine::Key::Home, "home"},
    {engine::Key::End, "end"},       {engine::Key::Tab, "tab"},
};

// A script's own text in a report, cut short: a line may be of any length.
std::string Quoted(std::string_view text, std::size_t longest = 40) {
    // Text of exactly `longest` characters is shown whole; when more is dropped, the dots stand
    // inside the closing quote.
    const bool cut = text.size() > longest;
    return "\"" + std::string(text.substr(0, longest)) + (cut ? "...\"" : "\"");
}

// Splits a line into its arguments; a '#' outside quotes ends the line.
std::optional<std::vector<std::string>> Split(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        // A '\r' counts as blank because std::getline removes only the '\n', so lines ending in
        // "\r\n" give the same words.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
            continue;
        }
        // This is tested only where a word would start: "a #b" gives just "a", while "a#b" stays
        // one word.
        if (c == '#') {
            break;
        }
        std::string word;
        if (c != '"') {
            // A bare word runs to the next blank, so a quote or a backslash inside it is an
            // ordinary character.
            while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') {
                word += line[at++];
            }
            words.push_back(std::move(word));
            continue;
        }
        ++at;
        bool closed = false;
        while (at < line.size() && !closed) {
            const char inside = line[at++];
            if (inside == '"') {
                // The word ends at the closing quote even without a blank after it, so "a"b makes
                // two words.
                closed = true;
            } else if (inside == '\\' && at < line.size()) {
                if (line[at] != '"' && line[at] != '\\') {
                    error =
                        "in quotes a \\ comes only before \" or \\, not before " + Quoted(line.substr(at, 1));
                    return std::nullopt;
                }
                word += line[at++];
            } else {
                word += inside;
            }
        }
        if (!closed) {
            error = "a quoted argument has no closing \"";
            return std::nullopt;
        }
        // Empty quotes still add an empty word, which lets an expect text step ask for an empty
        // text.
        words.push_back(std::move(word));
    }
    return words;
}

// Reads a finite number that fills the whole text. std::from_chars skips no leading blanks and
// takes no plus sign, and the check on `stop` refuses leftovers, so "1.5" passes while "+1" and
// "1.5s" do not. The finite check is needed because from_chars also accepts "inf" and "nan".
std::optional<double> Number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Same rule for a count: "30" passes, "1.5" stops at the dot and is refused, "-1" parses but is
// below zero, and a value too large for 64 bits sets `failure`.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc{} || stop != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<engine::Vector2> Point(const std::string& x, const std::string& y) {
    const auto px = Number(x);
    const auto py = Number(y);
    if (!px || !py) {
        return std::nullopt;
    }
    return engine::Vector2{static_cast<float>(*px), static_cast<float>(*py)};
}

// Reads one step from its words; the reason when they make none.
std::optional<ScriptStep> ReadStep(const std::vector<std::string>& words, std::string& error) {
    // There must be at least one word; ParseScript calls this only for lines that have one.
    // `count` leaves out the verb, so "tap 10 20" has a count of 2.
    const std::string& verb = words[0];
    const std::size_t count = words.size() - 1;
    ScriptStep step;
    if (verb == "wait") {
        if (count != 2) {
            error = "wait needs a number and a unit: \"wait 1.5 s\" or \"wait 30 frames\"";
            return std::nullopt;
        }
        const std::string& unit = words[2];
        if (unit == "s" || unit == "second" || unit == "seconds") {
            const auto seconds = Number(words[1]);
            // The upper bound keeps the later conversion from seconds to frames away from absurd
            // values.
            if (!seconds || *seconds < 0 || *seconds > MaxWaitSeconds) {
                error = "wait needs seconds from 0 to " + std::to_string(static_cast<long>(MaxWaitSeconds)) +
                        ", not " + Quoted(words[1]);
                return std::nullopt;
            }
            step.kind = Kind::WaitSeconds;
            step.seconds = *seconds;
            return step;
        }
        if (unit == "frame" || unit == "frames") {
            const auto frames = WholeNumber(words[1]);
            if (!frames) {
                error = "wait needs a whole number of frames, 0 or more, not " + Quoted(words[1]);
                return std::nullopt;
            }
            step.kind = Kind::WaitFrames;
            step.frames = *frames;
            return step;
        }
        error = "wait counts in s or frames, not " + Quoted(unit);
        return std::nullopt;
    }
    if (verb == "tap") {
        // Two words are a point only when both are numbers; otherwise they fall to the error
        // below. A single word is taken as a path even when it looks like a number.
        if (count == 2) {
            if (const auto point = Point(words[1], words[2])) {
                step.kind = Kind::TapPoint;
                step.from = *point;
                return step;
            }
        }
        if (count != 1) {
            error = "tap needs an object path or a canvas point \"X Y\"";
            return std::nullopt;
        }
        step.kind = Kind::TapObject;
        step.argument = words[1];
        return step;
    }
    if (verb == "drag") {
        // Each value is read only when the one before it allows: a wrong count leaves `from`
        // empty, and then words[3] and words[4] are not touched. With four arguments the drag
        // takes 0.25 seconds.
        const auto from = count == 4 || count == 5 ? Point(words[1], words[2]) : std::nullopt;
        const auto to = from ? Point(words[3], words[4]) : std::nullopt;
        const auto seconds = count == 5 ? Number(words[5]) : std::optional<double>(0.25);
        // Testing `to` covers `from` as well, since `to` can be set only when `from` is.
        if (!to || !seconds || *seconds < 0 || *seconds > MaxWaitSeconds) {
            error = "drag needs two canvas points and may take seconds: \"drag X1 Y1 X2 Y2 [S]\"";
            return std::nullopt;
        }
        step.kind = Kind::Drag;
        step.from = *from;
        step.to = *to;
        step.seconds = *seconds;
        return step;
    }
    if (verb == "key") {
        // The count is tested first because a bare "key" has no words[1]. A match writes the key
        // straight into the step.
        if (count == 1 && engine::FromNameIn(KeyNames, words[1], step.key)) {
            step.kind = Kind::PressKey;
            return step;
        }
        std::string names;
        // The list comes from the table itself, so a key added there is both accepted and named in
        // this message.
        for (const auto& [key, name] : KeyNames) {
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        error = "key needs one of " + names;
        return std::nullopt;
    }
    if (verb == "type" || verb == "screenshot" || verb == "scene") {
        // An empty argument is refused for these three verbs, even when written as empty quotes.
        if (count != 1 || words[1].empty()) {
            error = verb == "type"         ? "type needs one text (in quotes when it has spaces)"
                    : verb == "screenshot" ? "screenshot needs a file"
                                           : "scene needs a scene's name";
            return std::nullopt;
        }
        step.kind = verb == "type"         ? Kind::TypeText
                    : verb == "screenshot" ? Kind::Screenshot
                                           : Kind::LoadScene;
        step.argument = words[1];
        return step;
    }
    // With at least two arguments, words[1] and words[2] exist. A form that matches neither case
    // inside goes on to the shared expect error below.
    if (verb == "expect" && count >= 2) {
        const std::string& what = words[1];
        if ((what == "scene" || what == "active" || what == "inactive") && count == 2) {
            step.kind = what == "scene"    ? Kind::ExpectScene
                        : what == "active" ? Kind::ExpectActive
                                           : Kind::ExpectInactive;
            step.argument = words[2];
            return step;
        }
        if (what == "text" && count == 3) {
            step.kind = Kind::ExpectText;
            step.argument = words[2];
            step.expected = words[3];
            return step;
        }
    }
    if (verb == "expect") {
        error = "expect needs \"scene NAME\", \"active PATH\", \"inactive PATH\" or \"text PATH TEXT\"";
        return std::nullopt;
    }
    error = "unknown step " + Quoted(verb);
    return std::nullopt;
}

std::string_view Trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    // Once a first character is found, the search from the end cannot miss. For "  tap A\r" the
    // first is at 2 and the last at 6, so 5 characters remain: "tap A".
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

ParsedScript ParseScript(const std::string& text, const std::string& name) {
    Script script;
    script.name = name;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number matches the line in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string error;
        const auto words = Split(line, error);
        std::optional<ScriptStep> step;
        // A blank or comment line gives no words, which leaves both `step` and `error` empty and
        // adds nothing to the script.
        if (words && !words->empty()) {
            step = ReadStep(*words, error);
        }
        // The error text alone marks a bad line. Each failing return in Split and ReadStep must
        // therefore set it, or the line would be skipped silently.
        if (!error.empty()) {
            return {std::nullopt, name + ":" + std::to_string(number) + ": " + error};
        }
        if (step) {
            step->line = number;
            step->source = std::string(Trimmed(line));
            script.steps.push_back(std::move(*step));
        }
    }
    return {std::move(script), {}};
}

ParsedScript ReadScript(const std::filesystem::path& file) {
    const ParsedScript unreadable{std::nullopt, "cannot read the script " + file.string()};
    std::error_code error;
    // This overload reports a failed lookup through `error` and answers false instead of throwing.
    // Directories are turned away here too.
    if (!std::filesystem::is_regular_file(file, error)) {
        return unreadable;
    }
    std::string text;
    try {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
        // A stream that did not open yields no characters, so the check can wait until after the
        // read. An empty file passes and becomes a script without steps.
        if (!in.is_open() || in.bad()) {
            return unreadable;
        }
    } catch (const std::ios_base::failure&) {
        // The file went away or failed under the read.
        return unreadable;
    }
    return ParseScript(text, file.string());
}

std::string Describe(const Script& script, const ScriptStep& step) {
    constexpr std::size_t LongestShown = 200;
    const bool cut = step.source.size() > LongestShown;
    return script.name + ":" + std::to_string(step.line) + ": " + step.source.substr(0, LongestShown) +
           (cut ? "..." : "");
}

} // namespace app

#pragma once

#include "engine/input.h"
#include "engine/vector.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One line of a script run.
struct ScriptStep {
    enum class Kind {
        WaitSeconds,
        WaitFrames,
        TapObject,
        TapPoint,
        Drag,
        PressKey,
        TypeText,
        Screenshot,
        ExpectScene,
        ExpectActive,
        ExpectInactive,
        ExpectText,
        LoadScene,
    };
    Kind kind = Kind::WaitFrames;
    // Where it stands, for reports: the line's number (from 1) and its text.
    int line = 0;
    std::string source;

    double seconds = 0;
    std::int64_t frames = 0;
    // An object path, a scene name, a text to type or a file, as the kind needs.
    std::string argument;
    // The text an ExpectText step wants.
    std::string expected;
    // Canvas points of a tap or a drag.
    engine::Vector2 from;
    engine::Vector2 to;
    engine::Key key = engine::Key::Escape;
};

// A script: plain text, one step a line; '#' starts a comment, blank lines are skipped.
// Arguments are separated by spaces; one with spaces (or a '#') is written in double quotes, with
// \" and \\ inside. See the README for the steps.
struct Script {
    std::vector<ScriptStep> steps;
    // Where the script came from, for reports.
    std::string name;
};

struct ParsedScript {
    std::optional<Script> script;
    // "<name>:<line>: <what is wrong>" when the text is not a script.
    std::string error;
};

ParsedScript ParseScript(const std::string& text, const std::string& name);
ParsedScript ReadScript(const std::filesystem::path& file);

// How reports name a step: "<script>:<line>: <the line>".
std::string Describe(const Script& script, const ScriptStep& step);

} // namespace app

#pragma once

#include <optional>
#include <string>
#include <vector>

// Placeholder filling and label cutting for localised texts.
class StringExtenstions {
public:
    // Replaces every "%1" with the first argument, then every "%2" with the second, and so on,
    // each on the text the earlier ones left. A missing argument leaves its placeholder.
    static std::string ReplaceArg(std::string message, const std::vector<std::optional<std::string>>& args);
    // The first index characters (UTF-8 code points), or the whole message when it is shorter.
    // A negative index throws std::out_of_range.
    static std::string Prefix(const std::string& message, int index);
};

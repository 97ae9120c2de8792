#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The settings that are not game constants, read once from settings.json in the config folder.
// A missing file gives every default. A file that cannot be read (not a regular file, over 1 MB, not a
// JSON object, nested deeper than a list in the object, holding a NUL byte) gives every default, with
// one error line naming the file and the place unless Check handed that to its caller; a value of the
// wrong type gives its default with an error line naming the key. Values are never logged: some are
// secrets.
// Safe to call from any thread.
class SettingsFile {
public:
    static constexpr std::string_view FileName = "settings.json";

    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static std::vector<std::string> GetStringList(std::string_view key,
                                                  std::vector<std::string> defaultValue);

    // Why the file cannot be read (its path and the place in it), or nothing when it can or is missing.
    // A program checks this before it relies on any setting, and tells the reason itself.
    static std::optional<std::string> Check();
    // The error of a value that is there and not a string; nothing when it is absent or a string.
    static std::optional<std::string> CheckString(std::string_view key);
    // The error of a value that is there and not a list of strings that each pass accepts, saying
    // what was expected and which entry is not; nothing when it is absent or such a list.
    static std::optional<std::string> CheckStringList(std::string_view key, std::string_view expected,
                                                      const std::function<bool(std::string_view)>& accepts);

    // Reads the file again at the next look-up (tests, a changed config folder).
    static void Reload();
};

} // namespace platform

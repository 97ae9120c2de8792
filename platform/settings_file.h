#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The settings that are not game constants, read once from settings.json in the config folder.
// A missing file gives every default. A malformed file or a value of the wrong type gives an error
// line naming the key and the default. Values are never logged: some are secrets.
// Safe to call from any thread.
class SettingsFile {
public:
    static constexpr std::string_view FileName = "settings.json";

    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static std::vector<std::string> GetStringList(std::string_view key,
                                                  std::vector<std::string> defaultValue);

    // Reads the file again at the next look-up (tests, a changed config folder).
    static void Reload();
};

} // namespace platform

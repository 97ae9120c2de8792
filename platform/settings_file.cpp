#include "platform/settings_file.h"

#include "engine/json_fields.h"
#include "engine/log.h"
#include "platform/app_paths.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

namespace platform {
namespace {

struct Loaded {
    std::mutex mutex;
    std::optional<nlohmann::json> document; // empty until the first look-up after a (re)load
    std::set<std::string, std::less<>> reportedKeys;
};

Loaded& State() {
    static Loaded state;
    return state;
}

nlohmann::json ReadFile() {
    const auto path = ConfigDirectory() / SettingsFile::FileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return nlohmann::json::object();
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        engine::LogError("Settings: cannot read " + path.string() + "; using the built-in defaults");
        return nlohmann::json::object();
    }
    try {
        auto document = nlohmann::json::parse(text.str());
        if (document.is_object()) {
            return document;
        }
        engine::LogError("Settings: " + path.string() + " is not a JSON object; using the built-in defaults");
    } catch (const nlohmann::json::parse_error& parseError) {
        // The parser's own message quotes the text it read, which may be a secret: give the place only.
        engine::LogError("Settings: " + path.string() + " is not valid JSON (near byte " +
                         std::to_string(parseError.byte) + "); using the built-in defaults");
    }
    return nlohmann::json::object();
}

// Calls read with the key's value when the file has it; read says whether the value had the right type.
template <typename Read> void Lookup(std::string_view key, std::string_view expected, Read read) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.document) {
        state.document = ReadFile();
    }
    const auto found = state.document->find(key);
    if (found == state.document->end() || read(*found)) {
        return;
    }
    if (state.reportedKeys.emplace(key).second) {
        engine::LogError("Settings: \"" + std::string(key) + "\" should be " + std::string(expected) +
                         "; using its built-in default");
    }
}

} // namespace

std::string SettingsFile::GetString(std::string_view key, std::string_view defaultValue) {
    std::string result(defaultValue);
    Lookup(key, "a string", [&](const nlohmann::json& value) {
        if (!value.is_string()) {
            return false;
        }
        result = value.get<std::string>();
        return true;
    });
    return result;
}

int SettingsFile::GetInt(std::string_view key, int defaultValue) {
    int result = defaultValue;
    Lookup(key, "a whole number in the int range", [&](const nlohmann::json& value) {
        const std::optional<int> number = engine::JsonInteger<int>(value);
        result = number.value_or(defaultValue);
        return number.has_value();
    });
    return result;
}

std::vector<std::string> SettingsFile::GetStringList(std::string_view key,
                                                     std::vector<std::string> defaultValue) {
    std::vector<std::string> result = std::move(defaultValue);
    Lookup(key, "a list of strings", [&](const nlohmann::json& value) {
        if (!value.is_array()) {
            return false;
        }
        std::vector<std::string> items;
        for (const auto& item : value) {
            if (!item.is_string()) {
                return false;
            }
            items.push_back(item.get<std::string>());
        }
        result = std::move(items);
        return true;
    });
    return result;
}

void SettingsFile::Reload() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.document.reset();
    state.reportedKeys.clear();
}

} // namespace platform

#include "platform/settings_file.h"

#include "engine/bounded_file.h"
#include "engine/bounded_json.h"
#include "engine/json_fields.h"
#include "engine/log.h"
#include "platform/app_paths.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

namespace platform {
namespace {

// Settings are a flat object whose values may be lists.
constexpr std::size_t MaxBytes = 1 << 20;
constexpr std::size_t MaxDepth = 2;

struct Loaded {
    std::mutex mutex;
    std::optional<nlohmann::json> document; // empty until the first look-up after a (re)load
    std::optional<std::string> fileError;   // why the file could not be read
    bool fileErrorTold = false;             // logged, or handed to a caller of Check
    std::set<std::string, std::less<>> reportedKeys;
};

Loaded& State() {
    static Loaded state;
    return state;
}

// The file's object; a missing file is an empty one, an unreadable file gives the reason instead.
std::pair<nlohmann::json, std::optional<std::string>> ReadFile() {
    const auto path = ConfigDirectory() / SettingsFile::FileName;
    const engine::BoundedRead read = engine::ReadRegularFile(path, MaxBytes);
    if (read.status == engine::BoundedRead::Status::Missing) {
        return {nlohmann::json::object(), std::nullopt};
    }
    if (!read.Ok()) {
        return {nlohmann::json::object(), read.error};
    }
    engine::BoundedJson parsed = engine::ParseBoundedJson(read.Text(), MaxDepth);
    if (!parsed.document) {
        return {nlohmann::json::object(), path.string() + ", " + parsed.error};
    }
    if (!parsed.document->is_object()) {
        return {nlohmann::json::object(), path.string() + " is not a JSON object"};
    }
    return {std::move(*parsed.document), std::nullopt};
}

// Reads the file at the first look-up after a (re)load; the caller holds the lock.
const nlohmann::json& Document(Loaded& state) {
    if (!state.document) {
        auto [document, error] = ReadFile();
        state.document = std::move(document);
        state.fileError = std::move(error);
    }
    return *state.document;
}

std::string PathText() {
    return (ConfigDirectory() / SettingsFile::FileName).string();
}

// Calls read with the key's value when the file has it; read says whether the value had the right type.
template <typename Read> void Lookup(std::string_view key, std::string_view expected, Read read) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const nlohmann::json& document = Document(state);
    // A program that checked the file first has told why already, and does not go on.
    if (state.fileError && !state.fileErrorTold) {
        state.fileErrorTold = true;
        engine::LogError("Settings: " + *state.fileError + "; using the built-in defaults");
    }
    const auto found = document.find(key);
    if (found == document.end() || read(*found)) {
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

std::optional<std::string> SettingsFile::Check() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    Document(state);
    state.fileErrorTold = state.fileErrorTold || state.fileError.has_value();
    return state.fileError;
}

std::optional<std::string> SettingsFile::CheckString(std::string_view key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const nlohmann::json& document = Document(state);
    const auto found = document.find(key);
    if (found == document.end() || found->is_string()) {
        return std::nullopt;
    }
    return PathText() + ": \"" + std::string(key) + "\" should be a string";
}

std::optional<std::string>
SettingsFile::CheckStringList(std::string_view key, std::string_view expected,
                              const std::function<bool(std::string_view)>& accepts) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const nlohmann::json& document = Document(state);
    const auto found = document.find(key);
    if (found == document.end()) {
        return std::nullopt;
    }
    const std::string wanted =
        PathText() + ": \"" + std::string(key) + "\" should be " + std::string(expected);
    if (!found->is_array()) {
        return wanted;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& item = (*found)[i];
        // Entries are named by their place, never quoted: a value may be a secret.
        if (!item.is_string() || !accepts(item.get_ref<const std::string&>())) {
            return wanted + "; entry " + std::to_string(i + 1) + " is not one";
        }
    }
    return std::nullopt;
}

void SettingsFile::Reload() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.document.reset();
    state.fileError.reset();
    state.fileErrorTold = false;
    state.reportedKeys.clear();
}

} // namespace platform

#include "engine/preferences.h"

#include "engine/atomic_file.h"
#include "engine/bounded_file.h"
#include "engine/bounded_json.h"
#include "engine/json_fields.h"
#include "engine/log.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <system_error>

namespace engine {
namespace {

Preferences* installed = nullptr;

Preferences& Default() {
    static PreferenceTable store;
    return store;
}

// On disk every entry names its type, so a value keeps its type across a reload:
// {"CurrentLang": {"string": "Japanese"}, "MusicVolume": {"float": 0.9}}
constexpr const char* IntTag = "int";
constexpr const char* FloatTag = "float";
constexpr const char* StringTag = "string";
// The file is an object of such entries, and small.
constexpr std::size_t MaxDepth = 2;
constexpr std::size_t MaxFileBytes = 1 << 20;

nlohmann::json ToJson(const PreferenceTable::Value& value) {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                return nlohmann::json{{IntTag, v}};
            } else if constexpr (std::is_same_v<T, float>) {
                return nlohmann::json{{FloatTag, static_cast<double>(v)}};
            } else {
                return nlohmann::json{{StringTag, v}};
            }
        },
        value);
}

std::optional<PreferenceTable::Value> FromJson(const nlohmann::json& entry) {
    if (!entry.is_object() || entry.size() != 1) {
        return std::nullopt;
    }
    const auto first = entry.begin();
    const std::string& tag = first.key();
    const nlohmann::json& value = first.value();
    if (tag == IntTag) {
        return JsonInteger<int>(value);
    }
    if (tag == FloatTag && value.is_number()) {
        // Held to what SetFloat accepts: a value beyond float would come back infinite.
        const auto number = static_cast<float>(value.get<double>());
        if (!std::isfinite(number)) {
            return std::nullopt;
        }
        return number;
    }
    if (tag == StringTag && value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

std::string Dump(const nlohmann::json& document) {
    try {
        return document.dump(2);
    } catch (const nlohmann::json::type_error&) {
        LogError("Preferences: a key or value is not valid UTF-8; its bad bytes are written as U+FFFD");
        return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

} // namespace

template <typename T> const T* PreferenceTable::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

void PreferenceTable::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

std::string PreferenceTable::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void PreferenceTable::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
}

int PreferenceTable::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

void PreferenceTable::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        LogError("Preferences: refused a float that is not finite for \"" + std::string(key) + "\"");
        return;
    }
    values_.insert_or_assign(std::string(key), Value(value));
}

float PreferenceTable::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

bool PreferenceTable::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceTable::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

FilePreferences::FilePreferences(std::filesystem::path folder) : folder_(std::move(folder)) {
    Load();
}

void FilePreferences::Load() {
    const auto path = FilePath();
    const BoundedRead read = ReadRegularFile(path, MaxFileBytes);
    if (read.status == BoundedRead::Status::Missing) {
        return;
    }
    if (read.status == BoundedRead::Status::Failed) {
        LogError("Preferences: cannot read " + path.string() + "; starting with no preferences");
        return;
    }
    if (!read.Ok()) {
        KeepDamagedFile(read.error);
        return;
    }
    const BoundedJson parsed = ParseBoundedJson(read.Text(), MaxDepth);
    if (!parsed.document || !parsed.document->is_object()) {
        KeepDamagedFile(parsed.document ? "it is not a JSON object" : parsed.error);
        return;
    }
    const nlohmann::json& document = *parsed.document;
    Values values;
    for (const auto& [key, entry] : document.items()) {
        auto value = FromJson(entry);
        if (!value) {
            KeepDamagedFile("the entry \"" + key + "\" is not a typed value");
            return;
        }
        values.emplace(key, std::move(*value));
    }
    ReplaceValues(std::move(values));
}

void FilePreferences::KeepDamagedFile(const std::string& reason) {
    const auto path = FilePath();
    auto aside = path;
    aside += ".damaged";
    std::error_code error;
    // An earlier damaged file is kept too.
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = path;
        aside += ".damaged." + std::to_string(n);
    }
    std::filesystem::rename(path, aside, error);
    if (error) {
        LogError("Preferences: " + path.string() + " is damaged (" + reason +
                 ") and could not be moved aside (" + error.message() +
                 "); starting with no preferences, the next save replaces it");
        return;
    }
    LogError("Preferences: " + path.string() + " is damaged (" + reason + "); kept as " + aside.string() +
             "; starting with no preferences");
}

bool FilePreferences::Save() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values()) {
        document[key] = ToJson(value);
    }
    const std::string text = Dump(document) + "\n";

    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    try {
        WriteFileAtomically(FilePath(),
                            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                            FileSync::ToDisk);
    } catch (const std::system_error& failure) {
        LogError(std::string("Preferences: ") + failure.what() +
                 "; nothing saved, the previous file is kept");
        return false;
    }
    return true;
}

Preferences& GetPreferences() {
    return installed != nullptr ? *installed : Default();
}

void SetPreferences(Preferences* store) {
    installed = store;
}

} // namespace engine

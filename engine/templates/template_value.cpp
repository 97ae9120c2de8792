/*
 * Converts one JSON value into a typed engine value, with one overload per target type. Apart from
 * asset references, which read themselves, each overload assigns only after its checks have
 * passed, so a failed read leaves the caller's value as it was. Colour lists and vectors go
 * through ReadNumbers into a local array first.
 */
#include "engine/templates/template_value.h"

#include <cmath>

namespace engine::templates {
namespace {

// Takes a list of minimum to N numbers; array entries past the list's end keep what the caller put
// there. A failure midway leaves earlier entries overwritten, so callers pass a local array.
template <std::size_t N>
bool ReadNumbers(const nlohmann::json& json, float (&numbers)[N], std::size_t minimum) {
    if (!json.is_array() || json.size() < minimum || json.size() > N) {
        return false;
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Tested as a float, so 1e300, finite as a double, is refused.
        if (!json[i].is_number() || !std::isfinite(json[i].get<float>())) {
            return false;
        }
        numbers[i] = json[i].get<float>();
    }
    return true;
}

} // namespace

bool ReadValue(const nlohmann::json& json, bool& value) {
    if (!json.is_boolean()) {
        return false;
    }
    value = json.get<bool>();
    return true;
}

bool ReadValue(const nlohmann::json& json, float& value) {
    if (!json.is_number() || !std::isfinite(json.get<float>())) {
        return false;
    }
    value = json.get<float>();
    return true;
}

bool ReadValue(const nlohmann::json& json, std::string& value) {
    if (!json.is_string()) {
        return false;
    }
    value = json.get<std::string>();
    return true;
}

bool ReadValue(const nlohmann::json& json, Color& value) {
    if (json.is_string()) {
        const std::optional<Color> parsed = ParseHtmlColor(json.get<std::string>());
        if (parsed) {
            value = *parsed;
        }
        return parsed.has_value();
    }
    // Alpha starts at 1, so a list of three channels reads as opaque.
    float channels[4] = {0, 0, 0, 1};
    if (!ReadNumbers(json, channels, 3)) {
        return false;
    }
    value = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool ReadValue(const nlohmann::json& json, Vector2& value) {
    float numbers[2] = {};
    if (!ReadNumbers(json, numbers, 2)) {
        return false;
    }
    value = {numbers[0], numbers[1]};
    return true;
}

bool ReadValue(const nlohmann::json& json, Vector3& value) {
    float numbers[3] = {};
    if (!ReadNumbers(json, numbers, 3)) {
        return false;
    }
    value = {numbers[0], numbers[1], numbers[2]};
    return true;
}

bool ReadValue(const nlohmann::json& json, AssetReference& value) {
    return value.ReadJson(json);
}

} // namespace engine::templates

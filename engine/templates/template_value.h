#pragma once

#include "engine/asset_reference.h"
#include "engine/color.h"
#include "engine/json_fields.h"
#include "engine/vector.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::templates {

// Reads one authored field value into `value`; false (value untouched) for a value of the wrong
// type. Colours are an HTML code or name, or [r, g, b] / [r, g, b, a] in 0..1; vectors are lists
// of numbers; enumerations their member's name.
bool ReadValue(const nlohmann::json& json, bool& value);
bool ReadValue(const nlohmann::json& json, float& value);
bool ReadValue(const nlohmann::json& json, std::string& value);
bool ReadValue(const nlohmann::json& json, Color& value);
bool ReadValue(const nlohmann::json& json, Vector2& value);
bool ReadValue(const nlohmann::json& json, Vector3& value);
bool ReadValue(const nlohmann::json& json, AssetReference& value);

template <class T>
requires std::is_integral_v<T> &&
    (!std::is_same_v<T, bool>)bool ReadValue(const nlohmann::json& json, T& value) {
    const std::optional<T> number = JsonInteger<T>(json);
    if (!number) {
        return false;
    }
    value = *number;
    return true;
}

template <NamedEnum T> bool ReadValue(const nlohmann::json& json, T& value) {
    return json.is_string() && FromName(json.get<std::string>(), value);
}

// An optional value is authored as the value itself.
template <class T> bool ReadValue(const nlohmann::json& json, std::optional<T>& value) {
    T inner{};
    if (!ReadValue(json, inner)) {
        return false;
    }
    value = std::move(inner);
    return true;
}

// A record that reads its own fields; a list of them is authored as a list of objects.
template <class T>
concept SelfReadingRecord = requires(T& record, JsonFields& fields) {
    record.ReadFields(fields);
};

template <SelfReadingRecord T> bool ReadValue(const nlohmann::json& json, std::vector<T>& value) {
    if (!json.is_array()) {
        return false;
    }
    std::vector<T> records;
    for (const nlohmann::json& item : json) {
        if (!item.is_object()) {
            return false;
        }
        T record;
        JsonFields fields(item, "record");
        record.ReadFields(fields);
        if (!fields.Ok()) {
            return false;
        }
        records.push_back(std::move(record));
    }
    value = std::move(records);
    return true;
}

template <class T> struct IsOptionalValue : std::false_type {};
template <class T> struct IsRecordList : std::false_type {};
template <SelfReadingRecord T> struct IsRecordList<std::vector<T>> : std::true_type {};
template <class T> struct IsOptionalValue<std::optional<T>> : std::true_type {};

// How a value of the type is written, for errors.
template <class T> const char* ExpectedForm() {
    if constexpr (IsOptionalValue<T>::value) {
        return ExpectedForm<typename T::value_type>();
    } else if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_integral_v<T>) {
        return "a whole number";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, Color>) {
        return "a colour";
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return "a list of 2 numbers";
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return "a list of 3 numbers";
    } else if constexpr (NamedEnum<T>) {
        return "a member's name";
    } else if constexpr (IsRecordList<T>::value) {
        return "a list of records";
    } else {
        return "a string";
    }
}

} // namespace engine::templates

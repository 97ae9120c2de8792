#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The whole number a JSON value holds when T can hold it; empty for another type or a value out of
// T's range. Non-negative numbers are parsed as unsigned, so each sign is range-checked as read.
template <std::integral T> std::optional<T> JsonInteger(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto raw = value.get<std::uint64_t>();
        return std::in_range<T>(raw) ? std::optional<T>(static_cast<T>(raw)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto raw = value.get<std::int64_t>();
        return std::in_range<T>(raw) ? std::optional<T>(static_cast<T>(raw)) : std::nullopt;
    }
    return std::nullopt;
}

// An enumeration authored by member name provides `bool FromName(std::string_view, T&)` beside it.
template <class T>
concept NamedEnum = requires(std::string_view name, T& value) {
    { FromName(name, value) } -> std::same_as<bool>;
};

// A value authored in a form of its own (an asset reference written as its address) reads itself.
template <class T>
concept JsonReadable = requires(T& value, const nlohmann::json& json) {
    { value.ReadJson(json) } -> std::same_as<bool>;
};

// The whole numbers a field may hold, both ends included.
template <std::integral T> struct Bounds {
    T min;
    T max;
};

// Reads the fields of an authored record by name into members that already hold their defaults:
// a field left out keeps its default, a field of the wrong type (or outside its bounds) keeps it too
// and is reported as "<context>.<field>: <rule>". Nested records read themselves through a member
// `void ReadFields(engine::JsonFields&)`.
class JsonFields {
public:
    JsonFields(const nlohmann::json& record, std::string context);
    // The record is read in place, so it must outlive the reader.
    JsonFields(nlohmann::json&& record, std::string context) = delete;

    template <class T> JsonFields& Field(const char* name, T& member) {
        if (!record_.is_object()) {
            return *this;
        }
        const auto it = record_.find(name);
        if (it == record_.end() || it->is_null()) {
            return *this;
        }
        if (!Read(*it, member, context_ + "." + name)) {
            errors_.push_back(context_ + "." + name + ": wrong type");
        }
        return *this;
    }

    // A whole number that the rules hold within bounds: an authored count or level far past them
    // would make whatever uses it allocate or loop without end.
    template <std::integral T> JsonFields& Field(const char* name, T& member, Bounds<T> bounds) {
        const T before = member;
        const std::size_t errors = errors_.size();
        Field(name, member);
        if (errors_.size() == errors && (member < bounds.min || member > bounds.max)) {
            member = before;
            errors_.push_back(context_ + "." + name + ": must be " + std::to_string(bounds.min) + " to " +
                              std::to_string(bounds.max));
        }
        return *this;
    }

    bool Ok() const { return errors_.empty() && recordIsObject_; }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    template <class T> bool Read(const nlohmann::json& value, T& member, const std::string& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) {
                return false;
            }
            member = value.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>) {
                if (value.is_string()) {
                    return FromName(value.get<std::string>(), member);
                }
            }
            using Underlying = std::underlying_type_t<T>;
            Underlying raw{};
            if (!Read(value, raw, path)) {
                return false;
            }
            member = static_cast<T>(raw);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            const std::optional<T> number = JsonInteger<T>(value);
            if (!number) {
                return false;
            }
            member = *number;
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            // A number past the type's range (1e308 for a float) would read as infinity, or worse.
            if (!value.is_number() || !(std::abs(value.get<double>()) <= std::numeric_limits<T>::max())) {
                return false;
            }
            member = value.get<T>();
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) {
                return false;
            }
            member = value.get<std::string>();
            return true;
        } else if constexpr (IsOptional<T>::value) {
            typename T::value_type inner{};
            if (!Read(value, inner, path)) {
                return false;
            }
            member = std::move(inner);
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!value.is_array()) {
                return false;
            }
            T items;
            items.reserve(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                typename T::value_type item{};
                if (!Read(value[i], item, path + "[" + std::to_string(i) + "]")) {
                    return false;
                }
                items.push_back(std::move(item));
            }
            member = std::move(items);
            return true;
        } else if constexpr (JsonReadable<T>) {
            return member.ReadJson(value);
        } else {
            if (!value.is_object()) {
                return false;
            }
            JsonFields nested(value, path);
            member.ReadFields(nested);
            errors_.insert(errors_.end(), nested.errors_.begin(), nested.errors_.end());
            return true;
        }
    }

    template <class T> struct IsVector : std::false_type {};
    template <class T> struct IsVector<std::vector<T>> : std::true_type {};
    template <class T> struct IsOptional : std::false_type {};
    template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

    const nlohmann::json& record_;
    std::string context_;
    bool recordIsObject_;
    std::vector<std::string> errors_;
};

} // namespace engine

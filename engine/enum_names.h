#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace engine {

// One enum <-> name table, for the `FromName` beside every enum that authored data names.
template <class T> using EnumNames = std::initializer_list<std::pair<T, std::string_view>>;

template <class T> bool FromNameIn(EnumNames<T> names, std::string_view name, T& value) {
    for (const auto& [member, memberName] : names) {
        if (memberName == name) {
            value = member;
            return true;
        }
    }
    return false;
}

} // namespace engine

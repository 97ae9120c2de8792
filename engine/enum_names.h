#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace engine {

// The member names of an enumeration that authored data or stored files name, as one table of
// rows with a `value` and a `name` (a row may carry more columns). Every enum <-> name lookup goes
// through these two, so an unknown value or name is handled the same way everywhere.

// The name of the first row holding value; "" for a value that is no member.
template <class Rows, class E> constexpr std::string_view NameOf(const Rows& rows, E value) {
    const auto found = std::ranges::find_if(rows, [value](const auto& row) { return row.value == value; });
    return found == std::ranges::end(rows) ? std::string_view{} : std::string_view{found->name};
}

// The value of the first row named name into value; false (value untouched) when no row is.
template <class Rows, class E> constexpr bool ValueOf(const Rows& rows, std::string_view name, E& value) {
    const auto found = std::ranges::find_if(rows, [name](const auto& row) { return row.name == name; });
    if (found == std::ranges::end(rows)) {
        return false;
    }
    value = found->value;
    return true;
}

// The plain row of a table that holds names only.
template <class E> struct EnumName {
    E value;
    std::string_view name;
};

// A table written in place, for lookups that read a name only.
template <class E> using EnumNames = std::initializer_list<EnumName<E>>;

template <class E> bool FromNameIn(EnumNames<E> names, std::string_view name, E& value) {
    return ValueOf(names, name, value);
}

} // namespace engine

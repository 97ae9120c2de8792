#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Bitwise | and & for the flag enums that opt in by specialising IsFlagEnum.
template <typename E> struct IsFlagEnum : std::false_type {};

template <typename E>
requires IsFlagEnum<E>::value constexpr E operator|(E a, E b) {
    using Bits = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<Bits>(a) | static_cast<Bits>(b));
}

template <typename E>
requires IsFlagEnum<E>::value constexpr E operator&(E a, E b) {
    using Bits = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<Bits>(a) & static_cast<Bits>(b));
}

// The talk reference of a flag enum value: "{folder}/{name}", the talks grouped in folders of ten
// by the member's position. names[0] is the zero member, names[k + 1] the member of bit k.
// A value that is no single member takes the position after the last member and the name of its
// combination ("A, B"), or its number when it holds a bit without a member.
std::string FlagReference(std::span<const std::string_view> names, std::uint64_t value);

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The talk reference of a flag enum value: "{folder}/{name}", the talks grouped in folders of ten
// by the member's position. names[0] is the zero member, names[k + 1] the member of bit k.
// A value that is no single member takes the position after the last member and the name of its
// combination ("A, B"), or its number when it holds a bit without a member.
std::string FlagReference(std::span<const std::string_view> names, std::uint64_t value);

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Rule formulas work in 32-bit integers; values reckoned in 64 bits stop at the int bounds.
inline int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

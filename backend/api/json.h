#pragma once

#include <nlohmann/json.hpp>

namespace backend {

// Records keep their keys in the order they are written. Integers stay 64-bit integers: a number
// is never read through a double.
using Json = nlohmann::ordered_json;

} // namespace backend

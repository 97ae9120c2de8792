#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A JSON text parsed with a ceiling on nesting, so a crafted file cannot make the reader dig without end.
struct BoundedJson {
    std::optional<nlohmann::json> document;
    // Where and why the text was refused ("line 3, column 14: ..."), never quoting the text itself:
    // it may hold a secret. Empty when the text parsed.
    std::string error;
};

// Parses text whose objects and arrays nest at most maxDepth deep (a flat object is depth 1). A number
// too large for a double, and a NUL byte anywhere, are refused like a syntax error.
BoundedJson ParseBoundedJson(std::string_view text, std::size_t maxDepth);

} // namespace engine

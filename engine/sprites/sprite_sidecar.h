#pragma once

#include "engine/sprites/sprite.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sprites {

// A sprite's sidecar document "<address>.sprite": its nine-slice border, pivot and world scale.
struct SpriteSidecar {
    static constexpr std::string_view Suffix = ".sprite";

    SpriteBorder border;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // Every field is optional. One of the wrong type, a negative border or a pixels-per-unit of 0 or
    // less keeps its default and is reported as "<address>.<field path>: <rule>".
    static SpriteSidecar Read(const nlohmann::json& document, const std::string& address,
                              std::vector<std::string>& errors);
};

} // namespace engine::sprites

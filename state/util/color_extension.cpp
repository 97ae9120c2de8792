/*
 * Parses colour code text; a rejected code is logged and gives the default colour instead.
 */
#include "state/util/color_extension.h"

#include "engine/log.h"

#include <string>

engine::Color ColorExtension::ToHex(std::string_view hex) {
    if (const auto color = engine::ParseHtmlColor(hex)) {
        return *color;
    }
    engine::LogWarning("Unknown color code... " + std::string(hex));
    return engine::Color{};
}

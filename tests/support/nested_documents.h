#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace support {

// A template whose objects nest depth levels deep, the root being level 1.
inline nlohmann::json NestedTemplate(std::size_t depth) {
    nlohmann::json document = nlohmann::json::object();
    for (std::size_t level = 1; level < depth; ++level) {
        document = nlohmann::json{{"children", nlohmann::json::array({std::move(document)})}};
    }
    return document;
}

// The same template as compact JSON text, written without the library's serialiser, which
// recurses once per level.
inline std::string NestedTemplateText(std::size_t depth) {
    std::string opening;
    std::string closing;
    for (std::size_t level = 1; level < depth; ++level) {
        opening += "{\"children\":[";
        closing += "]}";
    }
    return opening + "{}" + closing;
}

// An 8 x 8 SVG picture whose elements nest depth levels deep, the svg root being level 1.
inline std::string NestedSvg(std::size_t depth) {
    std::string opening = "<svg width=\"8\" height=\"8\">";
    std::string closing;
    for (std::size_t level = 1; level < depth; ++level) {
        opening += "<g>";
        closing += "</g>";
    }
    return opening + closing + "</svg>";
}

} // namespace support

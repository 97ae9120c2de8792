#pragma once

#include "engine/assets.h"
#include "engine/vector.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::sprites {

// A named set of sprites, authored as a document:
//   {"sprites": [{"name": "Normal", "address": "Sprites/Cards/FrameNormal",
//                 "width": 256, "height": 360}, ...]}
// "name" defaults to the address's last segment; "width" and "height" (the rect size in pixels)
// default to the picture's own size.
class SpriteAtlas {
public:
    struct Entry {
        std::string name;
        std::string address;
        std::optional<Vector2> size;
    };

    // Errors name the atlas's address and the field path; entries with errors are left out.
    static SpriteAtlas Read(const nlohmann::json& document, const std::string& address,
                            std::vector<std::string>& errors);

    // The sprite's address by name; nothing for a name the atlas does not hold.
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace engine::sprites

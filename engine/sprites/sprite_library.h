#pragma once

#include "engine/sprites/sprite.h"

#include <map>
#include <memory>
#include <string>

namespace engine::sprites {

// Sprites by address, read from the installed asset system once each: the picture's size from
// its file, border and pivot from its sidecar. An address with no picture, or an unreadable one,
// is logged once and found as nothing.
class SpriteLibrary {
public:
    const Sprite* Find(const std::string& address);
    // Forgets what was read (the asset system was replaced).
    void Clear() { sprites_.clear(); }

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

} // namespace engine::sprites

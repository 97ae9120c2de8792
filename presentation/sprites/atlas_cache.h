#pragma once

#include "engine/sprites/sprite_atlas.h"

#include <string>
#include <string_view>

namespace presentation {

// The sprite atlases of the installed content by address, read once each; an atlas that cannot be
// read is logged once and found empty. Main thread only.
const engine::sprites::SpriteAtlas& FindAtlas(const std::string& address);
// The address of the atlas's sprite of that name; empty when the atlas has none.
std::string AtlasSprite(const std::string& atlasAddress, std::string_view name);

} // namespace presentation

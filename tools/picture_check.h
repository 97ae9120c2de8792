#pragma once

#include "engine/sprites/sprite_atlas.h"
#include "tools/violation.h"

#include <optional>
#include <string>

// The address names a picture of the pack; a fault is reported on the field of the file naming it.
void CheckPicture(const std::string& address, const std::string& file, const std::string& field,
                  Violations& out);
// The atlas at the address, its faults reported; nothing, reported on the naming field, when the
// pack has no atlas there.
std::optional<engine::sprites::SpriteAtlas> ReadAtlas(const std::string& address, const std::string& file,
                                                      const std::string& field, Violations& out);

#pragma once

#include <optional>
#include <string>

namespace screens {

// The picture address a sprite atlas gives to a sprite name; nothing when the atlas is missing
// or holds no sprite of that name.
std::optional<std::string> AtlasSpriteAddress(const std::string& atlasAddress, const std::string& name);

} // namespace screens

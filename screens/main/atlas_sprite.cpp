/*
 * Turns a sprite name into a picture address by loading and parsing the atlas document anew on
 * each call, so callers that ask often should keep the answer.
 */
#include "screens/main/atlas_sprite.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/sprites/sprite_atlas.h"

#include <vector>

namespace screens {

std::optional<std::string> AtlasSpriteAddress(const std::string& atlasAddress, const std::string& name) {
    if (!engine::HasAssets()) {
        return std::nullopt;
    }
    const engine::AssetDocument document = engine::GetAssets().LoadDependency(atlasAddress);
    if (document == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> errors;
    const engine::sprites::SpriteAtlas atlas =
        engine::sprites::SpriteAtlas::Read(*document, atlasAddress, errors);
    const engine::sprites::SpriteAtlas::Entry* entry = atlas.Find(name);
    if (entry == nullptr) {
        // Only an absent name is logged here; absent assets or an absent atlas return nothing
        // without a message from this function.
        engine::LogError("atlas " + atlasAddress + " holds no sprite " + name);
        return std::nullopt;
    }
    return entry->address;
}

} // namespace screens

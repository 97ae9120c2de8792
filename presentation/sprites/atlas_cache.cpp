/*
 * Caches sprite atlases in a map keyed by address, filling an entry on its first lookup. Failures
 * are stored too, as an empty atlas, so later lookups neither read nor log again until the run
 * reset clears the map. Sprite lookups by name go through the same cache.
 */
#include "presentation/sprites/atlas_cache.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/run_statics.h"

#include <map>
#include <vector>

namespace presentation {
namespace {

std::map<std::string, engine::sprites::SpriteAtlas, std::less<>>& Atlases() {
    static std::map<std::string, engine::sprites::SpriteAtlas, std::less<>> atlases;
    return atlases;
}

// A new run (or a new content folder) reads its atlases anew.
const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { Atlases().clear(); }};

} // namespace

// The returned reference survives later insertions, because std::map does not move its nodes, but
// it ends when the reset clears the map.
const engine::sprites::SpriteAtlas& FindAtlas(const std::string& address) {
    auto& atlases = Atlases();
    if (const auto found = atlases.find(address); found != atlases.end()) {
        return found->second;
    }
    std::vector<std::string> errors;
    // Absent assets are treated like an unreadable document: the empty atlas is cached under this
    // address.
    const engine::AssetDocument document =
        engine::HasAssets() ? engine::GetAssets().LoadDependency(address) : nullptr;
    engine::sprites::SpriteAtlas atlas = document != nullptr
                                             ? engine::sprites::SpriteAtlas::Read(*document, address, errors)
                                             : engine::sprites::SpriteAtlas{};
    for (const std::string& error : errors) {
        engine::LogError(error);
    }
    return atlases.emplace(address, std::move(atlas)).first->second;
}

std::string AtlasSprite(const std::string& atlasAddress, std::string_view name) {
    const auto* entry = FindAtlas(atlasAddress).Find(name);
    return entry != nullptr ? entry->address : std::string();
}

} // namespace presentation

/*
 * Looks up pictures and atlases through the installed asset system for the other rule checks. The
 * caller passes the file and field that name the address, so a dead reference is reported where it
 * was written.
 */
#include "tools/picture_check.h"

#include "engine/assets.h"
#include "tools/content_pack.h"

void CheckPicture(const std::string& address, const std::string& file, const std::string& field,
                  Violations& out) {
    if (!engine::GetAssets().MediaFile(address)) {
        out.push_back({file, field, "is no picture of the pack: " + address});
    }
}

std::optional<engine::sprites::SpriteAtlas> ReadAtlas(const std::string& address, const std::string& file,
                                                      const std::string& field, Violations& out) {
    const engine::AssetDocument document = engine::GetAssets().LoadDependency(address);
    if (document == nullptr) {
        out.push_back({file, field, "names no atlas of the pack: " + address});
        return std::nullopt;
    }
    std::vector<std::string> errors;
    auto atlas = engine::sprites::SpriteAtlas::Read(*document, address, errors);
    // Faults inside the atlas belong to the atlas's own file, not to the field that names it.
    for (const std::string& error : errors) {
        out.push_back({ContentPack::FileOf(address), "sprites", error});
    }
    return atlas;
}

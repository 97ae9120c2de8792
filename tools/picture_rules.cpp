/*
 * Walks the whole asset catalogue instead of following references from masters, so a picture that
 * no master names is checked too. The first loop reads the picture files, the second the sprite
 * sidecars.
 */
#include "tools/picture_rules.h"

#include "engine/assets.h"
#include "engine/sprites/image_size.h"
#include "engine/sprites/sprite_sidecar.h"

#include <string>
#include <vector>

namespace {

// The comparison is case-sensitive, so a file ending in ".PNG" doesn't count as a picture here.
bool IsPicture(const std::filesystem::path& file) {
    return file.extension() == ".svg" || file.extension() == ".png";
}

} // namespace

void CheckPictures(const ContentPack& /*pack*/, Violations& out) {
    // The pack's catalogue is the installed one while the pack lives.
    engine::AssetSystem& assets = engine::GetAssets();
    for (const std::string& address : assets.MediaAddresses()) {
        const auto file = assets.MediaFile(address);
        if (!file || !IsPicture(*file)) {
            continue;
        }
        const engine::sprites::PictureRead picture = engine::sprites::ReadPicture(*file);
        if (!picture.size) {
            // The file's extension is added to the address, so a fault at a/b stored as a PNG is
            // shown as a/b.png.
            out.push_back({address + file->extension().string(), "(file)", picture.fault});
        }
    }
    for (const std::string& address : assets.Addresses()) {
        if (!address.ends_with(engine::sprites::SpriteSidecar::Suffix)) {
            continue;
        }
        const std::string file = ContentPack::FileOf(address);
        const engine::AssetDocument document = assets.LoadDependency(address);
        if (document == nullptr) {
            out.push_back({file, "(file)", "is not readable JSON"});
            // The document is dereferenced below, so an unreadable sidecar has to end its turn
            // here.
            continue;
        }
        std::vector<std::string> errors;
        engine::sprites::SpriteSidecar::Read(*document, "", errors);
        for (const std::string& error : errors) {
            out.push_back(FieldReadViolation(file, error));
        }
    }
}

/*
 * Builds sprites on first request and keeps them by address. SpriteLibrary::Find answers from its
 * map or calls ReadSprite, which measures the picture and then lays the sidecar's values over the
 * sprite's defaults. The picture is required, while the sidecar may be absent.
 */
#include "engine/sprites/sprite_library.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/sprites/image_size.h"
#include "engine/sprites/sprite_sidecar.h"

namespace engine::sprites {
namespace {

std::unique_ptr<Sprite> ReadSprite(const std::string& address) {
    if (!HasAssets()) {
        return nullptr;
    }
    AssetSystem& assets = GetAssets();
    const auto file = assets.MediaFile(address);
    if (!file) {
        LogError("sprite \"" + address + "\": no picture at this address");
        return nullptr;
    }
    const PictureRead picture = ReadPicture(*file);
    if (!picture.size) {
        LogError("sprite \"" + address + "\": " + file->filename().string() + " " + picture.fault);
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->address = address;
    sprite->size = *picture.size;
    const std::string sidecarAddress = address + std::string(SpriteSidecar::Suffix);
    if (!assets.Contains(sidecarAddress)) {
        return sprite;
    }
    const AssetDocument document = assets.LoadDependency(sidecarAddress);
    if (document == nullptr) {
        return sprite;
    }
    // Sidecar errors are logged but do not cost the sprite: Read still returns a usable value for
    // each field it rejected.
    std::vector<std::string> errors;
    const SpriteSidecar sidecar = SpriteSidecar::Read(*document, sidecarAddress, errors);
    for (const std::string& error : errors) {
        LogError("sprite sidecar " + error);
    }
    sprite->border = sidecar.border;
    sprite->pivot = sidecar.pivot;
    sprite->pixelsPerUnit = sidecar.pixelsPerUnit;
    return sprite;
}

} // namespace

// The map owns each sprite through a unique_ptr, so a returned pointer stays valid while others
// are added, until Clear or the library's end. An empty address is neither stored nor logged.
const Sprite* SpriteLibrary::Find(const std::string& address) {
    if (address.empty()) {
        return nullptr;
    }
    const auto found = sprites_.find(address);
    if (found != sprites_.end()) {
        return found->second.get();
    }
    // A failed read is kept as nothing, so it is logged once.
    return sprites_.emplace(address, ReadSprite(address)).first->second.get();
}

} // namespace engine::sprites

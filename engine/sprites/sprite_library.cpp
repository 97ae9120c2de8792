#include "engine/sprites/sprite_library.h"

#include "engine/assets.h"
#include "engine/json_fields.h"
#include "engine/log.h"
#include "engine/sprites/image_size.h"

namespace engine::sprites {
namespace {

constexpr std::string_view SidecarSuffix = ".sprite";

struct SidecarPivot {
    float x = 0.5f;
    float y = 0.5f;
    void ReadFields(JsonFields& fields) { fields.Field("x", x).Field("y", y); }
};

struct SidecarBorder {
    SpriteBorder border;
    void ReadFields(JsonFields& fields) {
        fields.Field("left", border.left)
            .Field("top", border.top)
            .Field("right", border.right)
            .Field("bottom", border.bottom);
    }
};

struct Sidecar {
    SidecarBorder border;
    SidecarPivot pivot;
    float pixelsPerUnit = 100;
    void ReadFields(JsonFields& fields) {
        fields.Field("border", border).Field("pivot", pivot).Field("pixelsPerUnit", pixelsPerUnit);
    }
};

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
    const auto size = ReadImageSize(*file);
    if (!size) {
        LogError("sprite \"" + address + "\": " + file->filename().string() + " has no readable size");
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->address = address;
    sprite->size = *size;
    const std::string sidecarAddress = address + std::string(SidecarSuffix);
    if (!assets.Contains(sidecarAddress)) {
        return sprite;
    }
    const AssetDocument document = assets.LoadDependency(sidecarAddress);
    if (document == nullptr) {
        return sprite;
    }
    Sidecar sidecar;
    JsonFields fields(*document, sidecarAddress);
    sidecar.ReadFields(fields);
    for (const std::string& error : fields.Errors()) {
        LogError("sprite sidecar " + error);
    }
    sprite->border = sidecar.border.border;
    sprite->pivot = {sidecar.pivot.x, sidecar.pivot.y};
    if (sidecar.pixelsPerUnit > 0) {
        sprite->pixelsPerUnit = sidecar.pixelsPerUnit;
    }
    return sprite;
}

} // namespace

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

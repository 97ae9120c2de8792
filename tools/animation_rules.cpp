/*
 * Checks the pictures and sounds that number styles and frame animations refer to, and appends
 * what is wrong to the caller's list. CheckAnimations visits the number styles by kind, then finds
 * the animations by their address prefix. Both helpers stop early only when something they need
 * cannot be read; otherwise they go on, so one asset can yield several violations.
 */
#include "tools/animation_rules.h"

#include "engine/assets.h"
#include "engine/sprites/sprite_atlas.h"
#include "engine/sprites/sprite_library.h"
#include "presentation/sprites/animation_master.h"
#include "presentation/sprites/number_master.h"
#include "tools/master_reader.h"
#include "tools/picture_check.h"
#include "tools/sound_rules.h"

#include <optional>
#include <string>

namespace {

void CheckNumberStyle(NumberMaster::Kind kind, engine::sprites::SpriteLibrary& sprites, Violations& out) {
    const std::string address = NumberMaster::AddressOf(kind);
    const std::string file = ContentPack::FileOf(address);
    const std::optional<NumberMaster> master = ReadMaster<NumberMaster>(address, out);
    if (!master) {
        return;
    }
    const std::string& atlasAddress = master->numberSpriteAtlas.address;
    const auto atlas = ReadAtlas(atlasAddress, file, "numberSpriteAtlas", out);
    if (!atlas) {
        return;
    }
    // Empty until the first digit is found, whose size then becomes the measure. With 32 x 48
    // first, a later digit of 30 x 48 is reported and the measure stays 32 x 48.
    std::optional<engine::Vector2> size;
    for (int digit = 0; digit < 10; ++digit) {
        const std::string name = std::to_string(digit);
        const auto* entry = atlas->Find(name);
        if (entry == nullptr) {
            out.push_back({file, "numberSpriteAtlas", atlasAddress + " has no digit " + name});
            continue;
        }
        CheckPicture(entry->address, file, "numberSpriteAtlas", out);
        const auto* sprite = sprites.Find(entry->address);
        // The size in the atlas entry wins over that of the picture. With neither, the size is
        // zero and is compared like any other.
        const engine::Vector2 own = entry->size         ? *entry->size
                                    : sprite != nullptr ? sprite->size
                                                        : engine::Vector2{};
        if (size && (own.x != size->x || own.y != size->y)) {
            out.push_back(
                {file, "numberSpriteAtlas", atlasAddress + ": digit " + name + " differs in size from 0"});
        }
        size = size.value_or(own);
    }
}

void CheckAnimation(const std::string& address, Violations& out) {
    const std::string file = ContentPack::FileOf(address);
    const std::optional<AnimationMaster> master = ReadMaster<AnimationMaster>(address, out);
    if (!master) {
        return;
    }
    // An animation without frames is reported, but its sound is still checked.
    if (master->sprites.empty()) {
        out.push_back({file, "sprites", "has no frames"});
    }
    for (std::size_t i = 0; i < master->sprites.size(); ++i) {
        CheckPicture(master->sprites[i], file, "sprites[" + std::to_string(i) + "]", out);
    }
    // The sound is optional: without a valid key there is nothing to check.
    if (master->audioClip.RuntimeKeyIsValid()) {
        CheckSound(master->audioClip.address, file, "audioClip", out);
    }
}

} // namespace

void CheckAnimations(const ContentPack& /*pack*/, Violations& out) {
    engine::sprites::SpriteLibrary sprites;
    for (const NumberMaster::Kind kind : {NumberMaster::Kind::Damage, NumberMaster::Kind::AttributeDamage,
                                          NumberMaster::Kind::HealHP, NumberMaster::Kind::HealMP}) {
        CheckNumberStyle(kind, sprites, out);
    }
    // The addresses come from the installed asset system and not from the pack argument, so the
    // content must be installed before this call.
    for (const std::string& address : engine::GetAssets().Addresses()) {
        // Assets in the number folder are another type of master and were checked by kind above.
        if (address.starts_with(AnimationFolder) && !address.starts_with(NumberMaster::Folder)) {
            CheckAnimation(address, out);
        }
    }
}

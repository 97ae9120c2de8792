/*
 * Checks single sounds by loading them, and the pack's fixed sound names and weapon effects as a
 * set. CheckSounds runs CheckSound on the UI sounds, but for weapons only looks for the effect's
 * music master.
 */
#include "tools/sound_rules.h"

#include "engine/assets.h"
#include "engine/audio/clip_loader.h"
#include "state/models/battle_data.h"
#include "state/startup/player_status.h"
#include "state/masters/weapon_master.h"

#include <algorithm>
#include <cmath>

void CheckSound(const std::string& address, const std::string& file, const std::string& field,
                Violations& out) {
    std::vector<std::string> errors;
    const auto clip = engine::audio::LoadClip(engine::GetAssets(), address, errors);
    for (const std::string& error : errors) {
        out.push_back({file, field, error});
    }
    // A single sample other than zero is enough to pass. A clip without samples counts as silent,
    // since none_of is true for an empty range.
    if (clip != nullptr &&
        std::ranges::none_of(clip->Samples(), [](float sample) { return std::abs(sample) > 0; })) {
        out.push_back({file, field, address + ": is silent"});
    }
}

void CheckSounds(const ContentPack& pack, Violations& out) {
    for (const std::string_view name : PlayerStatus::SoundNames) {
        const std::string address = std::string(PlayerStatus::SoundClipFolder) + std::string(name);
        CheckSound(address, ContentPack::FileOf(address), "type", out);
    }
    for (const auto& [address, weapon] : pack.Weapons()) {
        // The address comes from the weapon's name, so renaming a weapon means renaming its effect
        // as well.
        const std::string effect =
            std::string(BattleData::BattleSoundEffectReference) + weapon->name + ".asset";
        if (ContentPack::Find(pack.Music(), effect) == nullptr) {
            out.push_back({ContentPack::FileOf(address), "name", "has no battle sound effect at " + effect});
        }
    }
}

/*
 * Answers game-wide values from three sources: the platform's settings file, the loaded saved game
 * and the player's preferences. The wood cap is worked out from the warehouse level at each call,
 * so it follows the building without being stored. Each volume is read and written under one key,
 * with a default for the read.
 */
#include "state/rules/game_settings.h"

#include "engine/preferences.h"
#include "platform/settings_file.h"
#include "state/models/game_data.h"
#include "state/persist/player_prefs_keys.h"
#include "state/startup/data_center.h"
#include "state/util/clamp_to_int.h"
#include "state/util/color_extension.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr float DefaultMusicVolume = 0.9f;
constexpr float DefaultEffectVolume = 1.0f;

} // namespace

std::string GameSettings::FireBaseGuestMail() {
    return platform::SettingsFile::GetString("guestAccountEmail", "");
}

std::string GameSettings::FireBaseGuestPassword() {
    return platform::SettingsFile::GetString("guestAccountPassword", "");
}

// Without loaded data or a warehouse the level counts as 0, which still gives a cap of 10.
int GameSettings::MaxWood() {
    const auto& data = DataCenter::data;
    const auto warehouse = data ? data->GetBuilding(Building::Kind::Warehouse) : nullptr;
    return MaxWoodFor(warehouse ? warehouse->level : 0);
}

// Level 3 gives 10 * 3 + 10 = 40. The 64-bit factor keeps a huge level from overflowing int before
// the clamp.
int GameSettings::MaxWoodFor(int warehouseLevel) {
    // A level from an edited file may be anything: below 0 counts as no warehouse, and the cap stops at
    // the int range.
    return ClampToInt(10 * std::int64_t{std::max(warehouseLevel, 0)} + 10);
}

engine::Color GameSettings::NGColor() {
    return ColorExtension::ToHex("#ffa500");
}

float GameSettings::MusicSoundVolume() {
    return engine::GetPreferences().GetFloat(ToString(PlayerPrefsKeys::MusicVolume), DefaultMusicVolume);
}

void GameSettings::SetMusicSoundVolume(float volume) {
    engine::GetPreferences().SetFloat(ToString(PlayerPrefsKeys::MusicVolume), volume);
}

float GameSettings::EffectSoundVolume() {
    return engine::GetPreferences().GetFloat(ToString(PlayerPrefsKeys::EffectVolume), DefaultEffectVolume);
}

void GameSettings::SetEffectSoundVolume(float volume) {
    engine::GetPreferences().SetFloat(ToString(PlayerPrefsKeys::EffectVolume), volume);
}

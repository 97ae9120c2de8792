/*
 * Supplies the settings that take code rather than a constant: the guest account from the settings
 * file, the wood cap worked out from a level, and the two volumes kept in the preferences. A
 * volume falls back to its default when read, and the setters pass the number on as given, without
 * clamping it.
 */
#include "state/config/game_settings.h"

#include "engine/preferences.h"
#include "platform/settings_file.h"
#include "state/config/player_prefs_keys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

// Ten without a warehouse and ten more per level, so level 3 gives 40. The sum is done in 64 bits
// because level 300,000,000 makes 3,000,000,010, which is then cut to 2,147,483,647.
int GameSettings::MaxWoodFor(int warehouseLevel) {
    // A level from an edited file may be anything: below 0 counts as no warehouse, and the cap stops at
    // the int range.
    const std::int64_t cap = 10 * std::int64_t{std::max(warehouseLevel, 0)} + 10;
    return static_cast<int>(std::min<std::int64_t>(cap, std::numeric_limits<int>::max()));
}

engine::Color GameSettings::NGColor() {
    return engine::ParseHtmlColor("#ffa500").value_or(engine::Color{});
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

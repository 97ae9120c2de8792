/*
 * Turns a preference key into the text its value is stored under, by looking it up in one table.
 */
#include "state/config/player_prefs_keys.h"

#include "engine/enum_names.h"

#include <array>

namespace {

using Key = PlayerPrefsKeys;

// Changing a text here leaves a value saved under the old one unread. A new key needs its own row
// and a larger array size.
constexpr std::array<engine::EnumName<Key>, 10> Names = {{
    {Key::CurrentLang, "CurrentLang"},
    {Key::MusicVolume, "MusicVolume"},
    {Key::EffectVolume, "EffectVolume"},
    {Key::ReviewWriteFlg, "ReviewWriteFlg"},
    {Key::ReviewWriteDate, "ReviewWriteDate"},
    {Key::CardSortType, "CardSortType"},
    {Key::OrthographicSize, "OrthographicSize"},
    {Key::AdTapTime, "AdTapTime"},
    {Key::AdHideTime, "AdHideTime"},
    {Key::BattleReplaySpeed, "BattleReplaySpeed"},
}};

} // namespace

std::string_view ToString(PlayerPrefsKeys key) {
    return engine::NameOf(Names, key);
}

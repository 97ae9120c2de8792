/*
 * Finds a key's stored name by its enum value, so the table must keep the enum's order; a value
 * beyond the table gives an empty view.
 */
#include "state/persist/player_prefs_keys.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 10> Names = {
    "CurrentLang",  "MusicVolume",      "EffectVolume", "ReviewWriteFlg", "ReviewWriteDate",
    "CardSortType", "OrthographicSize", "AdTapTime",    "AdHideTime",     "BattleReplaySpeed",
};

} // namespace

std::string_view ToString(PlayerPrefsKeys key) {
    const auto index = static_cast<std::size_t>(key);
    return index < Names.size() ? Names[index] : std::string_view{};
}

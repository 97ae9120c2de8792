#pragma once

#include <string_view>

// The preference keys; a key's text is its member's name.
enum class PlayerPrefsKeys {
    CurrentLang = 0,
    MusicVolume = 1,
    EffectVolume = 2,
    ReviewWriteFlg = 3,
    ReviewWriteDate = 4,
    CardSortType = 5,
    OrthographicSize = 6,
    AdTapTime = 7,
    AdHideTime = 8,
    BattleReplaySpeed = 9,
};

std::string_view ToString(PlayerPrefsKeys key);

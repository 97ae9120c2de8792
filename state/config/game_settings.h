#pragma once

#include "engine/color.h"

#include <chrono>
#include <string>

// Timings, limits, counts and production bases of the game's rules.
class GameSettings {
public:
    static constexpr float ModelProcInterval = 0.3f;
    static constexpr int DefaultGold = 10000;
    static constexpr int MaxDeckMonsterCount = 8;
    static constexpr int MaxItemCount = 6;
    static constexpr int UsePrayerIfNotNeedAttackCount = 10;
    static constexpr std::chrono::seconds RecoveryAttackCountTime{600};
    static constexpr int BattleSelectCardCount = 4;
    static constexpr int MaxBattleSummonnPoint = 10;
    static constexpr float SummonPointPoolTime = 0.5f;
    static constexpr float StartDashTime = 3.5f;
    static constexpr float ChangeMusicInterval = 0.8f;
    static constexpr int NormalFPSTimer = 30;
    static constexpr int BattleFPSTimer = 60;
    static constexpr int AdShowTiming = 2;
    static constexpr int InputMaxLength = 20;
    static constexpr int ChatMaxLength = 150;
    static constexpr int ChatKeepCount = 100;
    static constexpr int ShowRankingAttacks = 5;
    static constexpr int UseRankingAttacks = 10;
    static constexpr int RankingKeepCount = 100;
    static constexpr int RankLifetime = 7;
    static constexpr int MaxDailyCount = 3;
    static constexpr int TempleBasePoint = 12;
    static constexpr int MineBasePoint = 8000;
    static constexpr int MaxBuildingPoolTime = 43200;

    static constexpr float SaveProcInterval = 10.0f;
    static constexpr int MaxGold = 999999999;
    static constexpr int MaxAttackCount = 30;

    // The shared guest account of the backend, from the settings file. The password is a secret:
    // never log or show it. Both are empty until configured.
    static std::string FireBaseGuestMail();
    static std::string FireBaseGuestPassword();

    // The wood cap with a warehouse of that level (0 or less: none built), within the int range.
    static int MaxWoodFor(int warehouseLevel);

    // The colour of texts that show a shortfall or a full resource.
    static engine::Color NGColor();

    // Volume preferences ("MusicVolume", "EffectVolume").
    static float MusicSoundVolume();
    static void SetMusicSoundVolume(float volume);
    static float EffectSoundVolume();
    static void SetEffectSoundVolume(float volume);
};

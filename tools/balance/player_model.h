#pragma once

#include "tools/balance/battle_judge.h"
#include "tools/balance/campaign_log.h"
#include "tools/balance/weapon_times.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

class Building;
class ChestMaster;
class GameData;

namespace tools::balance {

class BalanceSession;

struct PlayerHabits {
    int attackCountsPerDay = 48;
    int collectionsPerDay = 2;
    int maxDays = 120;
};

// A player who logs in every day, collects the mine and the temple at even times of the day, spends
// each attack count on a battle at the frontier (or a skip back up to it), pays for every building
// level as soon as it can, then buys chest cards with the gold it need not keep for the levels that open
// within three stages, and takes the eight cards worth most per summon point into battle. Every step is the
// game's own rule; the battle skip and the defeat's stage penalty follow the main screen and the defeat
// dialog.
class PlayerModel {
public:
    PlayerModel(BalanceSession& session, BattleJudge& judge, PlayerHabits habits, std::uint32_t seed);
    ~PlayerModel();

    CampaignLog Play();

private:
    void StartOfSlot(int slot);
    void Act();
    void Skip();
    void Fight();
    void Spend();
    void PayBuildings();
    int GoldToKeep() const;
    void BuyCards();
    void ChooseDeck();
    void Arrive();
    void ReseedGame();
    double ValueOf(const std::string& monster, int level);

    BalanceSession& session_;
    GameData& data_;
    BattleJudge& judge_;
    PlayerHabits habits_;
    std::mt19937 random_;
    std::vector<std::shared_ptr<Building>> buildings_;
    std::vector<std::shared_ptr<ChestMaster>> chests_;
    WeaponTimes weaponTimes_;
    CampaignLog log_;
    int slot_ = 0;
};

} // namespace tools::balance

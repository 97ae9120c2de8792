#pragma once

#include "tools/battle/battle_scenario.h"

#include <array>
#include <vector>

namespace tools::balance {

// The player as the model stands on first reaching a stage.
struct StageArrival {
    bool reached = false;
    long attackCounts = 0;
    long battles = 0;
    double days = 0;
    int castleLevel = 1;
    std::vector<battle::BattleScenario::Card> deck;
    // The deck's mean value per summon point.
    double deckValue = 0;
    // Rare and super-rare cards in the deck.
    int rareCards = 0;
    // In the order of Building::KindAll.
    std::array<int, 5> buildingLevels{};
    int gold = 0;
    int wood = 0;
    // The price of one card of the first chest.
    int basicCardPrice = 0;
};

// Battles fought while the stage counter stood at a stage.
struct StageFights {
    int battles = 0;
    int wins = 0;
    long goldWon = 0;
};

// One building level paid for, with the stage its row asks and the frontier when it was paid.
struct BuildingPurchase {
    int kind = 0;
    int level = 0;
    int needStage = 0;
    int paidAtStage = 0;
};

// One campaign of the player model, stage by stage (index = stage).
struct CampaignLog {
    std::vector<StageArrival> arrivals;
    std::vector<StageFights> fights;
    std::vector<BuildingPurchase> purchases;
    // Building levels whose stage was passed but that were never paid for: kind, level, stage.
    std::vector<BuildingPurchase> unpaid;
    bool finished = false;
    double days = 0;
    long attackCounts = 0;
    long battles = 0;
};

} // namespace tools::balance

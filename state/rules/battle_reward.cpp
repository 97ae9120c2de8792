/*
 * Keeps drawing a result apart from applying it: the Roll functions leave the game as it is, and
 * the Take functions apply the amounts handed to them.
 */
#include "state/rules/battle_reward.h"

#include "state/models/castle.h"
#include "state/models/daily_event.h"
#include "state/models/game_data.h"
#include "state/util/util.h"

namespace {

constexpr int RankGoldPerLevel = 2000;
constexpr int PenaltyFreeStages = 10;

} // namespace

BattleReward::Win BattleReward::RollWin(const Castle& castle, int rankBattleLevel) {
    Win win;
    win.attacks = rankBattleLevel > 0 ? 0 : castle.RewardAttacks();
    win.gold = rankBattleLevel > 0 ? Util::CreateRandonValue(rankBattleLevel * RankGoldPerLevel)
                                   : castle.RewardRandomGold();
    win.wood = castle.RewardRandomWood();
    return win;
}

void BattleReward::TakeWin(GameData& game, const Win& win) {
    Castle& castle = game.castle;
    castle.AddReward(win.attacks, win.gold, win.wood, false);
    if (castle.dailyEvents) {
        // Runs after AddReward, so each event's Progress gets a game already credited with the
        // win.
        for (DailyEvent& event : *castle.dailyEvents) {
            event.Progress(game);
        }
    }
}

bool BattleReward::IsLastStageWon(const Castle& castle, int rankBattleLevel) {
    return rankBattleLevel == 0 && castle.Attacks() == castle.MaxEnemyLevel();
}

int BattleReward::RollLoss(int attacks, bool productionMode) {
    if (!productionMode) {
        return 0;
    }
    if (attacks <= PenaltyFreeStages) {
        return -1;
    }
    // At stage 11 the draw is 0 to 10, its fifth 0 to 2, and the change -2 to -4.
    return -2 - Util::Rand(attacks) / 5;
}

void BattleReward::TakeLoss(GameData& game, int loseAttacks) {
    game.castle.AddReward(loseAttacks, 0, 0, false);
}

void BattleReward::TakeVideo(GameData& game, const Win& win) {
    // The win itself pays its gold once through TakeWin; these two shares make up the three of
    // GoldWithVideo.
    game.AddGold(2 * win.gold, false);
}

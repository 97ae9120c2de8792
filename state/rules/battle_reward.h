#pragma once

class Castle;
class GameData;

// What a battle's result pays and costs, as the result dialogs show it and the player takes it.
// A stage win advances one stage (none from the last) and pays the stage's gold and wood; a
// ranking win keeps the stage and pays gold by the opponent's castle level. A result is taken as a
// battle's, never as a skip, so the castle posts to the ranking board while its stage stands above
// 10 (defeats too). A rewarded video watched to its end adds twice the gold at once.
class BattleReward {
public:
    // One win's reward, drawn when the victory shows and paid when it is taken.
    struct Win {
        // The stage advance: 1, or 0 from the last stage and in a ranking battle.
        int attacks = 0;
        int gold = 0;
        int wood = 0;
    };

    // Draws the win's reward, the gold before the wood; rankBattleLevel is the ranking opponent's
    // castle level, 0 in a stage battle.
    static Win RollWin(const Castle& castle, int rankBattleLevel);
    // Pays the win to the saved game, then counts it for every daily event of its castle.
    static void TakeWin(GameData& game, const Win& win);
    // The stage won was the last one: a stage battle at the last stage.
    static bool IsLastStageWon(const Castle& castle, int rankBattleLevel);

    // The stage counter's change of a defeat at this stage: -1 up to stage 10, above it
    // -2 - r / 5 with r drawn from 0 to the stage - 1; nothing outside production.
    static int RollLoss(int attacks, bool productionMode);
    // Sets the stage back (never below stage 0).
    static void TakeLoss(GameData& game, int loseAttacks);

    // A watched video's gold, paid at once and not forced past the cap: twice the win's.
    static void TakeVideo(GameData& game, const Win& win);
    // The gold the player gets in all with a watched video, as its notice names it.
    static int GoldWithVideo(const Win& win) { return 3 * win.gold; }
};

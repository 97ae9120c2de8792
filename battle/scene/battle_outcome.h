#pragma once

#include "engine/subject.h"
#include "engine/task.h"

class BattleScene;

namespace battle {

// How the battle scene ends: the end check on the castles, the battle's end (the losers' units
// fall, the field clears 4 s later), the result 3 s after the fall (a beaten ranking opponent is
// recorded, and the result is due for its dialog), the exit without a result, and the way back to
// the main screen with the release of what the battle loaded.
class BattleOutcome {
public:
    enum class Result { None, Win, Lose };

    explicit BattleOutcome(BattleScene& scene) : scene_(scene) {}

    // Shows the exit button outside the tutorial and binds it to the confirmation.
    void BindExitButton();
    void CheckBattleStatus();
    // Completes 4 s after it starts; it runs once.
    engine::Task<> BattleEnd();
    void ShowWinResult();
    void ShowLoseResult();
    void TapExitButton();
    // The way back; it runs once, whether the exit or a result dialog leads here.
    void NextScene();

    Result BattleResult() const { return result_; }
    bool Left() const { return left_; }
    // The result, once it is due for its dialog; the battle's results answer it.
    engine::Subject<Result>& ResultDue() { return resultDue_; }

private:
    engine::Task<> ExitGame();
    void HideExitButton();

    BattleScene& scene_;
    Result result_ = Result::None;
    bool ending_ = false;
    bool left_ = false;
    bool exiting_ = false;
    engine::Subject<Result> resultDue_;
};

} // namespace battle

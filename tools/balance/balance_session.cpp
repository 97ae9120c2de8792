/*
 * Installs a simulated clock, a content folder and a new game in the program's global state, moves
 * the time for them and takes them out again at the end.
 */
#include "tools/balance/balance_session.h"

#include "engine/run_statics.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

#include <cmath>

namespace tools::balance {

BalanceSession::BalanceSession(const std::filesystem::path& content) : assets_(content) {
    engine::ResetRunStatics();
    engine::SetClock(&clock_);
    engine::SetAssets(&assets_);
    Settings::ShouldSave = false;
    data_ = std::make_shared<GameData>();
    DataCenter::data = data_;
    DataCenter::loaded = true;
    DataCenter::SetNetworkTime(clock_.UtcNow(), clock_.UtcNow());
    // Comes last because the new game is created with the clock, content and data already
    // installed.
    data_->CreateNewGame();
}

BalanceSession::~BalanceSession() {
    data_.reset();
    engine::ResetRunStatics();
    engine::SetAssets(nullptr);
    engine::SetClock(nullptr);
}

void BalanceSession::Pass(double seconds) {
    clock_.Advance(seconds);
    // One count returns per tick at most.
    const int ticks = static_cast<int>(std::ceil(
                          seconds / static_cast<double>(GameSettings::RecoveryAttackCountTime.count()))) +
                      1;
    for (int tick = 0; tick < ticks; ++tick) {
        data_->castle.UpdateTimes();
    }
}

} // namespace tools::balance

#pragma once

#include "engine/assets.h"
#include "tools/balance/simulated_clock.h"

#include <filesystem>
#include <memory>

class GameData;

namespace tools::balance {

// One campaign's world: the pack's content, a clock that the campaign moves and a new saved game
// with its starter monsters, installed for the session's life. Nothing is written to disk.
class BalanceSession {
public:
    explicit BalanceSession(const std::filesystem::path& content);
    ~BalanceSession();
    BalanceSession(const BalanceSession&) = delete;
    BalanceSession& operator=(const BalanceSession&) = delete;

    GameData& Data() { return *data_; }
    // Moves the clock on; the castle's timers tick as often as its attack-count recovery needs.
    void Pass(double seconds);

private:
    SimulatedClock clock_;
    engine::AssetSystem assets_;
    std::shared_ptr<GameData> data_;
};

} // namespace tools::balance

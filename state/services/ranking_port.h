#pragma once

#include "engine/task.h"
#include "state/services/rank.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

// The ranking board's entries, strongest first; the board holds them, callers share them.
using RankList = std::vector<std::shared_ptr<Rank>>;

// The ranking board: the player's post, the board and the player's place.
class RankingPort {
public:
    virtual ~RankingPort() = default;
    // Posts the player's castle and current deck, replacing the earlier post; not awaited.
    virtual void Post() = 0;
    // The board without the player's own entry and without banned posters; nothing when it cannot
    // be read.
    virtual engine::Task<std::optional<RankList>> GetRanks() = 0;
    // The player's place on the board (from 1); nothing when the board is empty or cannot be read.
    virtual engine::Task<std::optional<int>> GetSelfRanking() = 0;
    // After a won ranking battle: the board's entry of the opponent no longer counts the player
    // among those it has beaten (until the next download).
    virtual void ForgetWinOverPlayer(const std::string& opponentUserId) = 0;
};

// No board: nothing posted, no board, no place.
class NullRanking final : public RankingPort {
public:
    void Post() override {}
    engine::Task<std::optional<RankList>> GetRanks() override { co_return std::nullopt; }
    engine::Task<std::optional<int>> GetSelfRanking() override { co_return std::nullopt; }
    void ForgetWinOverPlayer(const std::string& /*opponentUserId*/) override {}
};

} // namespace services

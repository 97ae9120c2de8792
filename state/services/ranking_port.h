#pragma once

#include "engine/task.h"

#include <optional>

namespace services {

// The ranking board: the player's post and place.
class RankingPort {
public:
    virtual ~RankingPort() = default;
    // Posts the player's castle and current deck, replacing the earlier post; not awaited.
    virtual void Post() = 0;
    // The player's place on the board (from 1); nothing when the board is empty or cannot be read.
    virtual engine::Task<std::optional<int>> GetSelfRanking() = 0;
};

// No board: nothing posted, no place.
class NullRanking final : public RankingPort {
public:
    void Post() override {}
    engine::Task<std::optional<int>> GetSelfRanking() override { co_return std::nullopt; }
};

} // namespace services

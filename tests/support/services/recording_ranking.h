#pragma once

#include "engine/task_completion.h"
#include "state/services/services.h"

#include <deque>
#include <optional>

namespace support {

// Counts the posts and keeps every ask for the player's place open until the test answers it.
class RecordingRanking final : public services::RankingPort {
public:
    ~RecordingRanking() override { services::Services::Uninstall(*this); }

    void Post() override { ++posts; }
    engine::Task<std::optional<int>> GetSelfRanking() override {
        auto& asked = asks_.emplace_back();
        auto answer = asked.Wait();
        co_return co_await answer;
    }

    int Asks() const { return static_cast<int>(asks_.size()); }
    // Answers the oldest open ask.
    void Answer(std::optional<int> place) {
        engine::TaskCompletion<std::optional<int>> asked = std::move(asks_.front());
        asks_.pop_front();
        asked.SetResult(place);
    }

    int posts = 0;

private:
    std::deque<engine::TaskCompletion<std::optional<int>>> asks_;
};

} // namespace support

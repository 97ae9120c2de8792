#pragma once

#include "engine/task_completion.h"
#include "state/services/services.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace support {

// Counts the posts, keeps every ask for the board or the player's place open until the test
// answers it, and records the forgotten wins.
class RecordingRanking final : public services::RankingPort {
public:
    ~RecordingRanking() override { services::Services::Uninstall(*this); }

    void Post() override { ++posts; }
    engine::Task<std::optional<services::RankList>> GetRanks() override {
        auto& asked = boardAsks_.emplace_back();
        auto answer = asked.Wait();
        co_return co_await answer;
    }
    engine::Task<std::optional<int>> GetSelfRanking() override {
        auto& asked = asks_.emplace_back();
        auto answer = asked.Wait();
        co_return co_await answer;
    }
    void ForgetWinOverPlayer(const std::string& opponentUserId) override {
        forgotten.push_back(opponentUserId);
    }

    int Asks() const { return static_cast<int>(asks_.size()); }
    int BoardAsks() const { return static_cast<int>(boardAsks_.size()); }
    // Answers the oldest open ask for the place.
    void Answer(std::optional<int> place) { AnswerOldest(asks_, place); }
    // Answers the oldest open ask for the board.
    void AnswerBoard(std::optional<services::RankList> board) { AnswerOldest(boardAsks_, std::move(board)); }

    int posts = 0;
    std::vector<std::string> forgotten;

private:
    template <class T> static void AnswerOldest(std::deque<engine::TaskCompletion<T>>& asks, T value) {
        engine::TaskCompletion<T> asked = std::move(asks.front());
        asks.pop_front();
        asked.SetResult(std::move(value));
    }

    std::deque<engine::TaskCompletion<std::optional<int>>> asks_;
    std::deque<engine::TaskCompletion<std::optional<services::RankList>>> boardAsks_;
};

} // namespace support

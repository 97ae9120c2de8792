#pragma once

#include "engine/date_time.h"
#include "engine/lifetime.h"
#include "engine/task_completion.h"
#include "online/client/backend_client.h"
#include "online/ranking/rank_record.h"
#include "state/services/ranking_port.h"

#include <optional>
#include <string>
#include <vector>

// The ranking board of the backend: the player's post, the board read once and kept for 10
// minutes (on the device clock), and the player's place on it. A failed read is not tried again
// before the same 10 minutes have passed, so an offline screen does not ask on every render.
// Main thread, except the client's completions, which hand everything over through
// Util::MainThread.
class Ranking final : public services::RankingPort {
public:
    using Rank = ::Rank;

    static constexpr const char* RankingBoardPath = "Ranking/Global";
    static constexpr double CacheSeconds = 10 * 60;

    Ranking(online::BackendClient& client, online::MonsterCheck isMonster);

    void Post() override;
    engine::Task<std::optional<services::RankList>> GetRanks() override;
    engine::Task<std::optional<int>> GetSelfRanking() override;
    void ForgetWinOverPlayer(const std::string& opponentUserId) override;

private:
    // The board's shared entries are edited, so the edit shows until the next download.
    engine::Task<> ForgetWinOver(std::string opponentUserId);
    void Download();
    void Fill(const backend::Json& board);
    void AnswerWaiting(bool read);
    // The cached entries as callers get them: the same objects, banned posters left out.
    services::RankList Filtered() const;

    online::BackendClient& client_;
    const online::MonsterCheck isMonster_;
    services::RankList ranks_;
    engine::DateTime lastReadTime_;
    std::optional<engine::DateTime> lastFailTime_;
    bool reading_ = false;
    std::vector<engine::TaskCompletion<std::optional<services::RankList>>> waiting_;
    engine::Lifetime lifetime_;
};

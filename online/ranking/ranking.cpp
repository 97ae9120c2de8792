/*
 * Posts the player's entry and serves the board from a cache, with at most one read under way.
 * GetRanks answers from the cache, declines for a while after a failure, or joins the waiting
 * callers. Download's completion moves to the main thread, where Fill rebuilds the cache and
 * AnswerWaiting answers them all. The player's place and the forgotten win both start from
 * GetRanks, so they may trigger a read too.
 */
#include "online/ranking/ranking.h"

#include "engine/clock.h"
#include "online/client/database_reference.h"
#include "online/ranking/ranking_board.h"
#include "online/signin/fire_base_settings.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/rules/player_rank.h"
#include "state/startup/data_center.h"
#include "state/util/network_clock.h"
#include "state/util/util.h"

namespace {

constexpr std::size_t MinUserIdLength = 6;

// A time that was never set is not fresh. At 599 s the answer is yes, at 600 s no.
bool Fresh(const std::optional<engine::DateTime>& since) {
    return since && engine::SecondsBetween(*since, engine::UtcNow()) < Ranking::CacheSeconds;
}

} // namespace

Ranking::Ranking(online::BackendClient& client, online::MonsterCheck isMonster)
    : client_(client), isMonster_(std::move(isMonster)), lastReadTime_(engine::UtcNow()) {}

void Ranking::Post() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (!Settings::ProductionMode || game == nullptr || !game->userId || !FireBaseSettings::Enable ||
        game->userId->size() < MinUserIdLength) {
        return;
    }
    const Rank rank = PlayerRank::Of(*game);
    // The entry is filed under the same id it carries, which ReadRank demands when the board is
    // read back. The completion captures nothing, so it may run after this object is gone.
    client_.Reference(RankingBoardPath)
        .Child(rank.userId)
        .SetRawJsonValue(online::RankRecord(rank).dump(), [](const backend::Status& status) {
            if (!status.Ok()) {
                Util::DebugLog("The ranking post failed: " + status.Describe());
            }
        });
}

engine::Task<std::optional<services::RankList>> Ranking::GetRanks() {
    // An empty list never counts as a cache, which is why the constructor can set lastReadTime_
    // without blocking the first read.
    if (!ranks_.empty() && Fresh(lastReadTime_)) {
        co_return Filtered();
    }
    if (Fresh(lastFailTime_) || !FireBaseSettings::Enable) {
        co_return std::nullopt;
    }
    // The wait is taken at once because the reference does not last: another caller may make the
    // vector grow, and AnswerWaiting empties it.
    auto& asked = waiting_.emplace_back();
    auto answer = asked.Wait();
    if (!reading_) {
        Download();
    }
    co_return co_await answer;
}

void Ranking::Download() {
    reading_ = true;
    // The completion may come after this object has died, so members are touched only on the main
    // thread, once the lifetime has been checked.
    client_.Reference(RankingBoardPath).GetValue([this, alive = lifetime_.View()](const auto& node) {
        Util::MainThread([this, alive, node] {
            if (!alive.Alive()) {
                return;
            }
            if (!node.Ok()) {
                if (!Settings::ProductionMode) {
                    Util::DebugLog("******データなし。");
                }
                // Set before the callers are answered, so one that asks again straight away is
                // declined instead of starting another read. The old entries stay in ranks_.
                lastFailTime_ = engine::UtcNow();
                AnswerWaiting(false);
                return;
            }
            Fill(node.Value().value);
            AnswerWaiting(true);
        });
    });
}

// A board that is not a JSON object gives an empty list, yet the read still counts as a success
// and clears the failure time.
void Ranking::Fill(const backend::Json& board) {
    ranks_.clear();
    if (board.is_object()) {
        for (const auto& [key, record] : board.items()) {
            if (auto rank = online::ReadRank(key, record, isMonster_)) {
                ranks_.push_back(std::make_shared<Rank>(std::move(*rank)));
            }
        }
    }
    const std::shared_ptr<GameData> game = DataCenter::data;
    const std::string own = game != nullptr ? game->userId.value_or("") : "";
    online::ranking_board::Arrange(ranks_, own, NetworkClock::GetNetworkTime());
    lastReadTime_ = engine::UtcNow();
    lastFailTime_.reset();
}

void Ranking::AnswerWaiting(bool read) {
    reading_ = false;
    // The list is moved out first, since an answered caller may call GetRanks again and add to
    // waiting_ during the loop.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& asked : waiting) {
        asked.SetResult(read ? std::optional(Filtered()) : std::nullopt);
    }
}

// Filtering happens at each answer and not in Fill, so a ban list that arrives after the download
// still takes effect.
services::RankList Ranking::Filtered() const {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (!Settings::ProductionMode || game == nullptr || !game->ngChatIds || game->ngChatIds->empty()) {
        return ranks_;
    }
    return online::ranking_board::WithoutBanned(ranks_, *game->ngChatIds);
}

engine::Task<std::optional<int>> Ranking::GetSelfRanking() {
    const auto board = co_await GetRanks();
    // Fetched after the wait, as the game may have changed in the meantime.
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (!board || game == nullptr) {
        co_return std::nullopt;
    }
    co_return online::ranking_board::SelfPlace(*board, game->castle.Attacks());
}

void Ranking::ForgetWinOverPlayer(const std::string& opponentUserId) {
    ForgetWinOver(opponentUserId).BindTo(lifetime_.View()).Forget();
}

// Takes the id by value because the coroutine can outlast the caller's string.
engine::Task<> Ranking::ForgetWinOver(std::string opponentUserId) {
    const auto board = co_await GetRanks();
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (!board || game == nullptr || !game->userId) {
        co_return;
    }
    for (const auto& rank : *board) {
        if (rank->userId == opponentUserId) {
            std::erase(rank->winList, *game->userId);
        }
    }
}

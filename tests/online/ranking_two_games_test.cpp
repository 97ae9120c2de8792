/*
 * Plays two installations of the game against one remote-style server and follows a ranking battle
 * from the first post to the loser's board. Each Game has its own saved data, client and board,
 * but the code under test reads the one global DataCenter::data. Playing therefore points that
 * global at the right game before each action, and calls that touch the saved game have to go
 * through it.
 */
#include "engine/main_thread_dispatcher.h"
#include "online/ranking/ranking.h"
#include "online/signin/fire_base_settings.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "tests/support/backend/backend_harness.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fresh_run.h"
#include "tests/support/starter_content.h"

#include <gtest/gtest.h>

namespace {

template <class T> engine::Task<> Keep(engine::Task<T> task, std::optional<T>* out) {
    // The result goes to the caller's optional, which must still exist when the task ends.
    out->emplace(co_await std::move(task));
}

// One installation of the game against the shared server: its saved game, client and board.
struct Game {
    Game(support::BackendHarness& server, const std::string& userId) : client(server.NewClient()) {
        data->userId = userId;
        // Gives each game 12 attacks, the number the rival later reads from the poster's entry.
        data->castle.AddReward(12, 0, 0, true);
        client->SignIn(server.Key(), {}, [](const auto&) {});
        client->WaitUntilIdle();
    }
    // Runs on this game's saved game, as the running game would.
    template <class F> auto Playing(F action) {
        // Not set back afterwards: the global stays on this game until the other one plays.
        DataCenter::data = data;
        return action();
    }
    services::RankList Board() {
        return Playing([this] {
            std::optional<std::optional<services::RankList>> got;
            Keep(ranking.GetRanks(), &got).Forget();
            // Waiting and draining happen inside Playing, so code resumed by the answer still sees
            // this game's data.
            client->WaitUntilIdle();
            engine::MainThreadDispatcher::Instance().Drain();
            // An unfinished task and a failed read both become an empty list, which the size
            // checks in the test then catch.
            return got && *got ? **got : services::RankList{};
        });
    }
    void Post() {
        Playing([this] { ranking.Post(); });
        client->WaitUntilIdle();
    }

    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    std::unique_ptr<online::BackendClient> client;
    // Declared after client, which its initializer uses. The check accepts every monster name.
    Ranking ranking{*client, [](std::string_view) { return true; }};
};

class RankingTwoGamesTest : public testing::Test {
protected:
    RankingTwoGamesTest() {
        FireBaseSettings::Enable = true;
        Settings::ProductionMode = true;
    }
    ~RankingTwoGamesTest() override {
        // A static flag, so it is put back for the tests that follow.
        Settings::ProductionMode = false;
        engine::MainThreadDispatcher::Instance().Clear();
    }

    support::FakeClock clock_;
    support::StarterContent content_{1};
    std::unique_ptr<support::BackendHarness> server_ = support::MakeRemoteHarness();
    support::FreshRun fresh_;
};

TEST_F(RankingTwoGamesTest, OnePostsTheOtherBeatsItsDeckAndBothBoardsShowIt) {
    Game poster(*server_, "poster-game");
    Game rival(*server_, "rival-game");
    poster.Post();

    const services::RankList seen = rival.Board();
    ASSERT_EQ(seen.size(), 1u);
    const Rank& entry = *seen.front();
    EXPECT_EQ(entry.userId, "poster-game");
    EXPECT_EQ(entry.attacks, 12);

    // The rival wins the ranking battle against that entry, and posts after it.
    rival.Playing([&] {
        // The rival's win list is what its next post carries. ForgetWinOverPlayer works on the
        // other side, the opponent's list as cached by the rival.
        rival.data->rankBattleWinList = std::vector<std::string>{entry.userId};
        rival.ranking.ForgetWinOverPlayer(entry.userId);
    });
    rival.Post();

    // The poster's first read, so nothing is cached yet. The server holds two entries by now, but
    // a player's own is left out, which leaves the rival's.
    const services::RankList posterSees = poster.Board();
    ASSERT_EQ(posterSees.size(), 1u);
    EXPECT_TRUE(posterSees.front()->HasBeaten("poster-game")) << "the poster's board marks the loss";
}

} // namespace

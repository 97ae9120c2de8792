/*
 * Checks the ranking board from store to screen: which entries are kept and in what order, the
 * player's place, the ten-minute cache, posting, and the limits put on a record that is read. Most
 * tests seed entries straight into the backend's store, then run a Ranking coroutine and wait
 * until the client and the main-thread queue are done. The fixture signs the client in and sets
 * FireBaseSettings::Enable by hand, as no FireBaseSettings object runs here. A fake clock sets
 * post times and cache age. Since the cache lives in the Ranking object, tests that need a new
 * read replace the object or move the clock.
 */
#include "backend/records/binary_time.h"
#include "backend/records/ranking_entry.h"
#include "engine/main_thread_dispatcher.h"
#include "online/ranking/rank_record.h"
#include "online/ranking/ranking.h"
#include "online/signin/fire_base_settings.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/persist/binary_date_time.h"
#include "state/startup/data_center.h"
#include "state/util/network_clock.h"
#include "tests/support/backend/backend_harness.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fresh_run.h"
#include "tests/support/starter_content.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr const char* PlayerId = "player-own";

// The check given to Ranking and ReadRank for monster names: other names, such as "Dragon" or
// "../Goblin", count as unknown.
bool IsTestMonster(std::string_view name) {
    return name == "Goblin" || name == "Slime";
}

// Runs a task to its end and stores the result, so that plain test code can start it and look
// later. An empty *out means it has not finished. The task is taken by value and lives in the
// coroutine's frame; out must stay valid until then.
template <class T> engine::Task<> Keep(engine::Task<T> task, std::optional<T>* out) {
    out->emplace(co_await std::move(task));
}

std::vector<std::string> Ids(const services::RankList& ranks) {
    std::vector<std::string> ids;
    for (const auto& rank : ranks) {
        ids.push_back(rank->userId);
    }
    return ids;
}

class RankingTest : public testing::Test {
protected:
    RankingTest() {
        DataCenter::data = std::make_shared<GameData>();
        DataCenter::data->userId = PlayerId;
        // The wait makes sure the sign-in is over before a test reads the board.
        client_->SignIn(harness_->Key(), {}, [](const auto&) {});
        client_->WaitUntilIdle();
        FireBaseSettings::Enable = true;
    }
    ~RankingTest() override {
        // The board was built on *client_ and goes first; then the queue is cleared of what is
        // left for the main thread.
        ranking_.reset();
        client_.reset();
        engine::MainThreadDispatcher::Instance().Clear();
    }

    // Network time and device time are set to the same fake moment, so post ages are measured
    // against clock_.
    void TrustTheClock() { NetworkClock::SetNetworkTime(clock_.now, clock_.now); }
    // An entry written straight into the store, as a board that was not trimmed yet would hold it.
    backend::RankingEntry& Seed(const std::string& userId, int attacks, double daysAgo = 0,
                                int maxAttacks = 1) {
        backend::RankingEntry& entry = seeded_.emplace_back();
        entry.userId = userId;
        entry.name = userId;
        entry.castleLeve = 3;
        entry.attacks = attacks;
        entry.maxAttacks = maxAttacks;
        // The age is given in days and may be a fraction: 0.1 days is 8,640 s before the fake now.
        entry.postTime = BinaryDateTime::ToBinary(clock_.now.AddSeconds(-daysAgo * 86'400));
        // Use the reference at once. A later Seed may move the vector's storage, and Store empties
        // it.
        return entry;
    }
    void Store() {
        for (const backend::RankingEntry& entry : seeded_) {
            // UtcTicks returns an optional that is read without a check, so postTime must be a
            // convertible time, as the ones made by Seed are.
            harness_->OperatorStore().PutRankingEntry(entry, *backend::binary_time::UtcTicks(entry.postTime),
                                                      1000, 0);
        }
        // Emptied so that the next Store writes just what was seeded since.
        seeded_.clear();
    }
    void Settle() {
        client_->WaitUntilIdle();
        engine::MainThreadDispatcher::Instance().Drain();
    }
    std::optional<services::RankList> Board() {
        // Two layers: the outer optional tells whether the task finished, the inner one whether it
        // got a list. A failed read is a finished task with an empty inner value.
        std::optional<std::optional<services::RankList>> got;
        Keep(ranking_->GetRanks(), &got).Forget();
        Settle();
        EXPECT_TRUE(got.has_value()) << "the board always answers once the read completed";
        return got.value_or(std::nullopt);
    }
    std::optional<int> Place() {
        std::optional<std::optional<int>> got;
        Keep(ranking_->GetSelfRanking(), &got).Forget();
        Settle();
        // An unfinished task and a player without a place both come back as nullopt here.
        return got.value_or(std::nullopt);
    }

    support::FakeClock clock_;
    // Stage tables up to stage 20.
    support::StarterContent content_{1};
    std::unique_ptr<support::BackendHarness> harness_ = support::MakeEmbeddedHarness();
    std::unique_ptr<online::BackendClient> client_ = harness_->NewClient();
    // Declared after client_, which it is built on. As an optional it can be replaced inside a
    // test, which also gives an empty cache.
    std::optional<Ranking> ranking_{std::in_place, *client_, &IsTestMonster};
    std::vector<backend::RankingEntry> seeded_;
    support::FreshRun fresh_;
};

TEST_F(RankingTest, ABoardOf150KeepsThe100StrongestOthersOnlyWithTrustedTime) {
    for (const bool trusted : {true, false}) {
        SCOPED_TRACE(trusted ? "trusted time" : "no trusted time");
        // Attacks run from 0 to 148 and the ages from 0 to 14.8 days. With the player's own entry
        // that makes 150.
        for (int i = 0; i < 149; ++i) {
            Seed("player-" + std::to_string(1000 + i), i, i * 0.1);
        }
        // With 500 attacks this entry would lead the board if the player's own were not left out.
        Seed(PlayerId, 500);
        Store();
        if (trusted) {
            TrustTheClock();
        } else {
            NetworkClock::ClearNetworkTime();
        }
        // The clock stands still between the rounds, so the old object would answer the second one
        // from its cache.
        ranking_.emplace(*client_, &IsTestMonster);
        const auto board = Board();
        ASSERT_TRUE(board);
        const auto ids = Ids(*board);
        EXPECT_EQ(ids.size(), trusted ? 100u : 149u);
        EXPECT_EQ(std::ranges::count(ids, PlayerId), 0);
        EXPECT_EQ(ids.front(), "player-1148");
        // The 100 strongest have 148 down to 49 attacks, hence player-1049 at the end. Without
        // trusted time nothing is cut, and all 149 others stay down to player-1000.
        EXPECT_EQ(ids.back(), trusted ? "player-1049" : "player-1000");
    }
}

TEST_F(RankingTest, AnOldEntryPastTheFirst100IsCutEvenWhenStrongAndTiesGoToTheOlderPost) {
    // 130 entries with a single attack, posted 1 to 2.29 days ago, take the board well past 100.
    for (int i = 0; i < 130; ++i) {
        Seed("recent-" + std::to_string(1000 + i), 1, 1 + i * 0.01);
    }
    // With 90 attacks it would come first, but it is 101 days old and is cut; the one of 99 days
    // stays and leads with 80.
    Seed("days-101", 90, 101);
    Seed("days-99", 80, 99);
    // Equal in attacks and maxAttacks, so the post time decides: 3 days ago comes before 2 days
    // ago.
    Seed("tie-newer", 70, 2, 5);
    Seed("tie-older", 70, 3, 5);
    Store();
    TrustTheClock();
    const auto board = Board();
    ASSERT_TRUE(board);
    const auto ids = Ids(*board);
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(std::ranges::count(ids, "days-101"), 0);
    EXPECT_EQ(ids[0], "days-99");
    EXPECT_EQ(ids[1], "tie-older");
    EXPECT_EQ(ids[2], "tie-newer");
}

TEST_F(RankingTest, AnEntryWithoutAWinListGetsAnEmptyOneNeverThePlayers) {
    // The player's own list is filled, so that it would show if it were used in place of the
    // missing one.
    DataCenter::data->rankBattleWinList = std::vector<std::string>{"someone"};
    Seed("no-list-1", 5);
    Store();
    const auto board = Board();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->size(), 1u);
    EXPECT_TRUE(board->front()->winList.empty());
}

TEST_F(RankingTest, ThePlayersPlaceCountsOnlyTheEntriesWithMoreStages) {
    struct Case {
        int playerAttacks;
        std::optional<int> place;
    };
    // 20 is above everyone. 18 ties with player-a, and a tie does not count against the player,
    // even with player-a's higher maxAttacks. At 15 one entry is ahead, so the place is 2. At 3
    // all three are ahead, and the expected place is then 100, not 4.
    for (const Case& c : {Case{20, 1}, Case{18, 1}, Case{15, 2}, Case{3, 100}}) {
        SCOPED_TRACE(c.playerAttacks);
        harness_ = support::MakeEmbeddedHarness();
        // The board goes before the client it was built on is replaced; the new one starts with
        // nothing cached.
        ranking_.reset();
        client_ = harness_->NewClient();
        client_->SignIn(harness_->Key(), {}, [](const auto&) {});
        Seed("player-a", 18, 0, 50);
        Seed("player-b", 12);
        Seed("player-c", 6);
        Store();
        ranking_.emplace(*client_, &IsTestMonster);
        // The castle carries over from case to case, so the reward is the difference: from 20 to
        // 18 it is -2.
        DataCenter::data->castle.AddReward(c.playerAttacks - DataCenter::data->castle.Attacks(), 0, 0, true);
        EXPECT_EQ(Place(), c.place);
    }
}

TEST_F(RankingTest, AnEmptyBoardGivesNoPlace) {
    // Nobody is ahead of the player here either, yet the answer is no place and not the first.
    EXPECT_EQ(Place(), std::nullopt);
}

TEST_F(RankingTest, TheBoardIsReadOnceIn10MinutesAndAFailedReadWaitsAsLong) {
    Seed("first", 5);
    Store();
    EXPECT_EQ(Board()->size(), 1u);
    Seed("second", 6);
    Store();
    clock_.Advance(9 * 60);
    EXPECT_EQ(Board()->size(), 1u) << "answered from the cache";
    // 540 + 61 = 601 s since the first read, just past the ten minutes.
    clock_.Advance(61);
    EXPECT_EQ(Board()->size(), 2u);

    client_ = harness_->NewClient(); // not signed in: the read fails
    ranking_.emplace(*client_, &IsTestMonster);
    EXPECT_EQ(Board(), std::nullopt);
    client_->SignIn(harness_->Key(), {}, [](const auto&) {});
    client_->WaitUntilIdle();
    clock_.Advance(9 * 60);
    // Signed in by now, a read would succeed; the empty answer shows that the failure is held for
    // the same ten minutes.
    EXPECT_EQ(Board(), std::nullopt) << "no read again so soon after a failure";
    clock_.Advance(61);
    EXPECT_EQ(Board()->size(), 2u);
}

TEST_F(RankingTest, BannedPostersAreLeftOutInProductionBuilds) {
    Seed("banned", 5);
    Seed("fine", 4);
    Store();
    DataCenter::data->ngChatIds = std::vector<std::string>{"banned"};
    Settings::ProductionMode = true;
    const auto board = Board();
    // Switched back before the ASSERT, which could leave the test with the static flag still set.
    Settings::ProductionMode = false;
    ASSERT_TRUE(board);
    EXPECT_EQ(Ids(*board), std::vector<std::string>{"fine"});
    // The clock has not moved, so the board is still the cached one. Both posters being there
    // shows that bans are applied to each answer and not to what is cached.
    EXPECT_EQ(Board()->size(), 2u) << "development builds show every poster";
}

TEST_F(RankingTest, ARankingWinTakesThePlayerOffTheOpponentsCachedWinList) {
    Seed("rival", 5).winList = std::vector<std::string>{PlayerId, "other"};
    Store();
    const auto before = Board();
    ranking_->ForgetWinOverPlayer("rival");
    Settle();
    // The list holds shared pointers to the entries, so a board fetched earlier sees the change
    // too.
    EXPECT_EQ(before->front()->winList, std::vector<std::string>{"other"}) << "the shared entry is edited";
    EXPECT_EQ(Board()->front()->winList, std::vector<std::string>{"other"});
}

TEST_F(RankingTest, OnlyAUsableUserIdIsPostedAndThePostReplacesTheEarlierOne) {
    Settings::ProductionMode = true;
    DataCenter::data->userId = "short";
    ranking_->Post();
    Settle();
    EXPECT_FALSE(harness_->OperatorStore().FindRankingEntry("short"));
    DataCenter::data->userId = PlayerId;
    DataCenter::data->rankBattleWinList = std::vector<std::string>{"rival"};
    // No Settle between the two posts: the stored entry must carry the attacks of the second, with
    // the 3 added in between.
    ranking_->Post();
    DataCenter::data->castle.AddReward(3, 0, 0, true);
    ranking_->Post();
    Settle();
    Settings::ProductionMode = false;
    const auto stored = harness_->OperatorStore().FindRankingEntry(PlayerId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->attacks, DataCenter::data->castle.Attacks());
    EXPECT_EQ(stored->winList, std::vector<std::string>{"rival"});
    EXPECT_EQ(stored->version, Settings::CurrentVersion);
}

TEST(RankRecordTest, HostileEntriesAreSkippedOrClamped) {
    const backend::Json fine = {
        {"userId", "peer-1"},
        {"castleLeve", 1'000'000'000},
        {"monsterAssetsName", "../Goblin"},
        {"monsterLevel", -3},
        {"decks", {{{"assetsName", "Goblin"}, {"level", 99}}, {{"assetsName", "Dragon"}}}}};
    // Values out of range are pulled to the nearest limit and the entry is kept: level -3 becomes
    // 1 and 99 the maximum. An unknown monster name is emptied, and a deck monster with an unknown
    // name is dropped from the deck.
    const auto clamped = online::ReadRank("peer-1", fine, &IsTestMonster);
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->castleLeve, Settings::MaxCastleLevel);
    EXPECT_EQ(clamped->monsterAssetsName, "");
    EXPECT_EQ(clamped->monsterLevel, 1);
    EXPECT_EQ(clamped->decks, (std::vector<Rank::DeckMonster>{{"Goblin", Settings::MaxMonsterLevel}}));
    EXPECT_FALSE(clamped->CanBeFought());

    struct Case {
        const char* why;
        std::string key;
        backend::Json record;
    };
    // These are refused as a whole. Unlike a grant, a number written as text does not count here.
    // The userId inside the record must also match the key it is stored under.
    const Case skipped[] = {
        {"a 1 MB name", "peer-1", {{"userId", "peer-1"}, {"name", std::string(1 << 20, 'a')}}},
        {"a text for a number", "peer-1", {{"userId", "peer-1"}, {"attacks", "12"}}},
        {"a number beyond 32 bits", "peer-1", {{"userId", "peer-1"}, {"castleLeve", 1LL << 40}}},
        {"another player's key", "peer-2", {{"userId", "peer-1"}}},
        {"no object", "peer-1", backend::Json::array()},
    };
    for (const Case& c : skipped) {
        EXPECT_FALSE(online::ReadRank(c.key, c.record, &IsTestMonster)) << c.why;
    }
}

} // namespace

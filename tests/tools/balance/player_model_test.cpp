/*
 * Plays whole campaigns with a simulated player on the content folder and checks where they end.
 * Play joins a session, a judge built from a WinFit curve and a player with fixed habits. The
 * curve makes battles as good as won, as good as lost or open, and the seed settles what remains
 * open.
 */
#include "tools/balance/balance_session.h"
#include "tools/balance/player_model.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using namespace tools::balance;

CampaignLog Play(WinFit fit, int days, std::uint32_t seed) {
    BalanceSession session(CASTLE_CARDS_CONTENT_DIR);
    BattleJudge judge(fit, seed);
    // Judge and player get the same seed, so one number fixes the whole campaign.
    PlayerModel player(session, judge, PlayerHabits{48, 2, days}, seed);
    return player.Play();
}

// Index of the furthest stage reached. The loop runs through all arrivals, so a gap does not stop
// it; an empty log gives 0, just like one that got no further than stage 0.
int Frontier(const CampaignLog& log) {
    int frontier = 0;
    for (std::size_t stage = 0; stage < log.arrivals.size(); ++stage) {
        frontier = log.arrivals[stage].reached ? static_cast<int>(stage) : frontier;
    }
    return frontier;
}

TEST(PlayerModelTest, APlayerWhoWinsEveryBattleClearsTheLastStageOnceEachStage) {
    const CampaignLog log = Play(WinFit{50, 0, 0}, 10, 1);
    ASSERT_TRUE(log.finished);
    EXPECT_EQ(log.battles, static_cast<long>(log.arrivals.size()))
        << "one win per stage, the last one included";
    EXPECT_EQ(log.attackCounts, log.battles) << "no defeat, so no skip";
    for (const auto& arrival : log.arrivals) {
        EXPECT_TRUE(arrival.reached);
        EXPECT_EQ(arrival.deck.size(), 8u);
    }
    EXPECT_GE(log.arrivals.back().castleLevel, 2) << "chest cards raised the castle";
    EXPECT_GE(log.arrivals.back().buildingLevels[1], 1) << "the mine was built on the way";
    EXPECT_TRUE(log.purchases.size() >= 5u);
}

TEST(PlayerModelTest, APlayerWhoLosesEveryBattleStaysAtTheFirstStages) {
    const CampaignLog log = Play(WinFit{-50, 0, 0}, 2, 1);
    EXPECT_FALSE(log.finished);
    // Two days of 48 counts make 96.
    EXPECT_EQ(log.attackCounts, 96) << "48 counts a day, every one spent";
    EXPECT_EQ(Frontier(log), 0);
    EXPECT_EQ(log.fights[0].wins, 0);
}

TEST(PlayerModelTest, TheSameSeedPlaysTheSameCampaignAndAnotherSeedAnother) {
    // An open curve leaves battles to the draw, so the seed can show; with a bias of 50 or -50
    // another seed would hardly change a result.
    const WinFit even{0, 5, 0.1};
    const CampaignLog first = Play(even, 4, 7);
    const CampaignLog again = Play(even, 4, 7);
    const CampaignLog other = Play(even, 4, 8);
    const auto wins = [](const CampaignLog& log) {
        return std::accumulate(log.fights.begin(), log.fights.end(), 0,
                               [](int sum, const StageFights& fights) { return sum + fights.wins; });
    };
    EXPECT_EQ(first.battles, again.battles);
    EXPECT_EQ(wins(first), wins(again));
    EXPECT_EQ(Frontier(first), Frontier(again));
    EXPECT_EQ(first.purchases.size(), again.purchases.size());
    // One difference is enough, as two seeds may well agree on a single figure.
    EXPECT_TRUE(first.battles != other.battles || wins(first) != wins(other) ||
                Frontier(first) != Frontier(other));
}

} // namespace

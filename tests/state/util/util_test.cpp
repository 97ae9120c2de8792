/*
 * Checks the shared helpers for number and time texts, random draws, dice, developer logs and
 * deferred work. Tables of cases pin the texts at the values where the format changes. Scripted
 * draws fix the random results and record the bounds requested. Logging depends on the build mode
 * and on process-wide settings and hooks, so the tests that change those put them back before
 * ending.
 */
#include "engine/main_thread_dispatcher.h"
#include "state/config/settings.h"
#include "state/util/util.h"
#include "tests/state/build_mode.h"
#include "tests/support/captured_log.h"
#include "tests/support/scripted_random.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Draw = support::ScriptedRandom::Draw;

TEST(UtilTest, ConvertShowGoldAbbreviatesAndCutsTheDigit) {
    // Digits are cut, never rounded: 19,999 gives 19.9K, not 20.0K. One decimal is shown below 100
    // units and none from there on. M starts only at ten million, so 9,999,999 is still 9999K.
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {-5, "-5"},
        {0, "0"},
        {9'999, "9999"},
        {10'000, "10.0K"},
        {12'399, "12.3K"},
        {19'999, "19.9K"},
        {99'999, "99.9K"},
        {100'000, "100K"},
        {9'999'999, "9999K"},
        {10'000'000, "10.0M"},
        {99'999'999, "99.9M"},
        {100'000'000, "100M"},
        {2'147'483'647, "2147M"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::ConvertShowGold(c.value), c.text) << c.value;
    }
}

TEST(UtilTest, ConvertToAdventureTimeToStringWritesClockTexts) {
    // Zero and negative times give 00:00. In seconds, 3,661 is 1:01:01, but from a day on the
    // seconds are dropped: 90,061 is one day, one hour, one minute and one second, written 1D
    // 01:01. In minutes, 1,500 is 1,440 + 60, hence 1D 01:00. Two fields mean minutes and seconds
    // below an hour of seconds, but hours and minutes when counting minutes.
    const struct {
        int time;
        bool isMinutes;
        const char* text;
    } cases[] = {
        {0, false, "00:00"},         {-3, true, "00:00"},         {59, false, "00:59"},
        {60, false, "01:00"},        {3'661, false, "1:01:01"},   {86'399, false, "23:59:59"},
        {86'400, false, "1D 00:00"}, {90'061, false, "1D 01:01"}, {1'000'000, false, "11D 13:46"},
        {59, true, "00:59"},         {60, true, "01:00"},         {1'439, true, "23:59"},
        {1'500, true, "1D 01:00"},   {6'000, true, "4D 04:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::ConvertToAdventureTimeToString(c.time, c.isMinutes), c.text)
            << c.time << (c.isMinutes ? " min" : " s");
    }
}

TEST(UtilTest, CreateRandonValueDrawsTheSpreadThenTheSide) {
    // The spread is an exclusive bound on the first draw. A side below 50 adds the scatter and one
    // from 50 up subtracts it: 8 with scatter 2 gives 10 at side 49 and 6 at side 99. The result
    // is not held above zero, as 1 - 2 = -1 shows. The spread does not grow steadily with the
    // base: 30 has 10, but 31 has 3.
    const struct {
        int base;
        int spread;
        int scatter;
        int side;
        int expected;
    } cases[] = {
        {1, 3, 2, 0, 3},    {1, 3, 2, 50, -1},   {8, 3, 2, 49, 10},   {8, 3, 2, 99, 6},
        {9, 3, 2, 0, 11},   {30, 10, 9, 0, 39},  {30, 10, 9, 50, 21}, {31, 3, 2, 0, 33},
        {99, 9, 8, 99, 91}, {100, 6, 5, 0, 105}, {100, 6, 5, 50, 95}, {1'600, 100, 99, 0, 1'699},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        // A new script for each case keeps the recorded draws down to that case's two.
        support::ScriptedRandom random;
        random.Queue({c.scatter, c.side});
        EXPECT_EQ(Util::CreateRandonValue(c.base), c.expected);
        EXPECT_EQ(random.Draws(), (std::vector<Draw>{{0, c.spread}, {0, 100}}));
    }
}

TEST(UtilTest, DrawsWithoutARangeReturnAtOnce) {
    support::ScriptedRandom random; // fails on any draw
    EXPECT_EQ(Util::CreateRandonValue(0), 0);
    EXPECT_EQ(Util::CreateRandonValue(-10), 0);
    // An empty or reversed range gives its lower bound, so Rand(7, 3) is 7.
    EXPECT_EQ(Util::Rand(5, 5), 5);
    EXPECT_EQ(Util::Rand(7, 3), 7);
    EXPECT_EQ(Util::Rand(0), 0);
    EXPECT_EQ(Util::RandomGet(std::vector<int>{}), 0);
    EXPECT_TRUE(random.Draws().empty());
}

TEST(UtilTest, RandomDrawsUseTheirBounds) {
    support::ScriptedRandom random;
    // The calls below take these values in order, one each, so adding or moving a call shifts the
    // ones after it.
    random.Queue({4, 3, 9, 29, 30, 49, 50, 2});
    EXPECT_EQ(Util::Rand(5), 4);
    EXPECT_EQ(Util::Rand(3, 10), 3);
    // Success needs a draw strictly below the chance: 9 against 9 fails, and out of 1000 a 29
    // passes where 30 does not.
    EXPECT_FALSE(Util::RandSuccess(9));
    EXPECT_TRUE(Util::RandSuccess(30, 1000));
    EXPECT_FALSE(Util::RandSuccess(30, 1000));
    EXPECT_TRUE(Util::RandBool());
    EXPECT_FALSE(Util::RandBool());
    EXPECT_EQ(Util::RandomGet(std::array{10, 20, 30}), 30);
    EXPECT_EQ(
        random.Draws(),
        (std::vector<Draw>{{0, 5}, {3, 10}, {0, 100}, {0, 1000}, {0, 1000}, {0, 100}, {0, 100}, {0, 3}}));
}

TEST(UtilTest, DiceRollAgainWhileAPairReachesTheCrit) {
    support::ScriptedRandom random;
    // The first pair gives 3. With a crit of 11, 6 + 6 = 12 and 5 + 6 = 11 both earn another roll,
    // then 1 + 1 = 2 ends it, for 25 in total.
    random.Queue({1, 2, 6, 6, 5, 6, 1, 1});
    EXPECT_EQ(Util::Dice2D(), 3);
    EXPECT_EQ(Util::Dice2DWithCrit(11), 12 + 11 + 2);
    // The upper bound is exclusive, so 1 to 7 is a six-sided die.
    EXPECT_EQ(random.Draws(), std::vector<Draw>(8, Draw{1, 7}));
}

TEST(UtilTest, DiceWithACritBelowThreeRollOnce) {
    DevelopmentBuild development;
    support::CapturedLog log;
    // Two dice never total less than 2, so a crit of 2 or lower would be reached by every pair and
    // the rolling would not end. Such a crit logs an error and rolls one pair.
    for (int crit : {2, 0, -4}) {
        support::ScriptedRandom random;
        random.Queue({6, 6});
        EXPECT_EQ(Util::Dice2DWithCrit(crit), 12);
    }
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 3u);
}

TEST(UtilTest, DeveloperLogsAreSilentInProduction) {
    ProductionBuild production;
    support::CapturedLog log;
    int alerts = 0;
    Util::SetErrorAlertHook([&](const std::string&) { ++alerts; });
    // Switched on so that the production build alone accounts for the missing destroy line.
    Settings::ShowDestroyLog = true;
    Util::ErrorLog("error");
    Util::DebugLog("debug");
    Util::DestroyLog("destroy");
    Settings::ShowDestroyLog = false;
    // The hook refers to the local counter, so it must be removed before the test returns.
    Util::SetErrorAlertHook(nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(alerts, 0);
}

TEST(UtilTest, DevelopmentBuildsLogAndRaiseTheAlert) {
    DevelopmentBuild development;
    support::CapturedLog log;
    std::vector<std::string> alerts;
    Util::SetErrorAlertHook([&](const std::string& message) { alerts.push_back(message); });
    Util::ErrorLog("broken");
    Util::DebugLog("note");
    // Leaves no line, so the Destroy list checked below holds only the later message.
    Util::DestroyLog("hidden while ShowDestroyLog is off");
    Settings::ShowDestroyLog = true;
    Util::DestroyLog("destroyed");
    Settings::ShowDestroyLog = false;
    Util::SetErrorAlertHook(nullptr);

    EXPECT_EQ(alerts, std::vector<std::string>{"broken"});
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"broken"});
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug), std::vector<std::string>{"note"});
    EXPECT_EQ(log.Texts(engine::LogLevel::Destroy), std::vector<std::string>{"destroyed"});
}

TEST(UtilTest, MainThreadDefersEvenOnTheMainThread) {
    auto& dispatcher = engine::MainThreadDispatcher::Instance();
    // The dispatcher is shared by the whole process, and actions left over from elsewhere would
    // run in the Drain below.
    dispatcher.Clear();
    std::vector<int> ran;
    Util::MainThread([&] { ran.push_back(1); });
    Util::MainThread([&] { ran.push_back(2); });
    // Callers cannot rely on the action having run when MainThread returns; it waits for Drain,
    // which keeps the order of queuing.
    EXPECT_TRUE(ran.empty());
    dispatcher.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

} // namespace

/*
 * Checks the scripted generator from both sides: queued values reach code that draws through
 * engine::GetRandom, and misuse is reported as a test failure. The misuse cases wrap a short-lived
 * generator in EXPECT_NONFATAL_FAILURE, which expects exactly one failure containing the given
 * text.
 */
#include "tests/support/scripted_random.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ScriptedRandomTest, ServesQueuedValuesThroughTheInstalledGenerator) {
    support::ScriptedRandom random;
    random.Queue({3, 0}).QueueFloats({0.5f});
    EXPECT_EQ(engine::GetRandom().Range(0, 4), 3);
    EXPECT_EQ(engine::GetRandom().Range(0.0f, 1.0f), 0.5f);
    // The float draw in between did not use up the queued 0, and it does not appear among the
    // recorded draws either.
    EXPECT_EQ(engine::GetRandom().Range(0, 1), 0);
    EXPECT_EQ(random.Draws(), (std::vector<support::ScriptedRandom::Draw>{{0, 4}, {0, 1}}));
}

TEST(ScriptedRandomTest, FailsAValueOutOfBoundsADrawWithNothingQueuedAndALeftover) {
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedRandom random;
            random.Queue({4});
            engine::GetRandom().Range(0, 4);
        },
        "lies outside the draw's [0, 4)");
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedRandom random;
            random.QueueFloats({1.5f});
            engine::GetRandom().Range(0.0f, 1.0f);
        },
        "lies outside");
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedRandom random;
            engine::GetRandom().Range(2, 9);
        },
        "nothing queued");
    // Nothing is drawn here, so the leftover is reported when the generator goes out of scope,
    // which must happen inside the macro's block.
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedRandom random;
            random.Queue({1});
        },
        "never drawn");
}

} // namespace

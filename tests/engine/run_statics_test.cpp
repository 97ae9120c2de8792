/*
 * Four namespace-scope objects register callbacks that append to one shared trace, which is
 * defined above them, and the test reads from it the order in which ResetRunStatics ran them.
 */
#include "engine/run_statics.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> trace;

// Registered out of order on purpose: the order of the reset decides, then registration.
const engine::RunStaticReset plainValue{engine::ResetOrder::Values, [] { trace.push_back("value"); }};
const engine::RunStaticReset pool{engine::ResetOrder::Pools, [] { trace.push_back("pool"); }};
const engine::RunStaticReset holder{engine::ResetOrder::Holders, [] { trace.push_back("holder"); }};
const engine::RunStaticReset laterHolder{engine::ResetOrder::Holders,
                                         [] { trace.push_back("later holder"); }};

TEST(RunStaticsTest, HoldersAreResetBeforeThePoolsTheyHeldAndPlainValuesLast) {
    trace.clear();
    engine::ResetRunStatics();
    EXPECT_EQ(trace, (std::vector<std::string>{"holder", "later holder", "pool", "value"}));
    // The trace is not cleared in between, so 4 + 4 entries show that the registrations outlive a
    // reset.
    engine::ResetRunStatics();
    EXPECT_EQ(trace.size(), 8u) << "every call runs every reset";
}

} // namespace

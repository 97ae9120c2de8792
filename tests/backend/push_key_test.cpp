/*
 * Checks that keys compare as plain strings in the order of their making, within one generator and
 * across two.
 */
#include "backend/paths/node_path.h"
#include "backend/records/push_key.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(PushKey, KeysOfOneMillisecondAndOfAClockThatStepsBackKeepTheirOrder) {
    backend::PushKey keys;
    std::vector<std::string> made;
    for (int i = 0; i < 5000; ++i) {
        made.push_back(keys.Next(1'700'000'000'000));
    }
    made.push_back(keys.Next(1'600'000'000'000)); // the clock stepped back
    made.push_back(keys.Next(1'700'000'000'001));
    EXPECT_TRUE(std::ranges::is_sorted(made));
    // is_sorted lets equal neighbours pass, so this line rules out duplicates; in a sorted list
    // equal keys stand side by side.
    EXPECT_EQ(std::ranges::adjacent_find(made), made.end());
    for (const std::string& key : made) {
        EXPECT_TRUE(backend::IsPushKey(key)) << key;
    }
}

TEST(PushKey, ALaterMillisecondSortsAfterAnyKeyOfAnEarlierOne) {
    // With two generators the order has to come from the time passed in, not from what one object
    // remembers of its last key.
    backend::PushKey first;
    backend::PushKey second;
    const std::string early = first.Next(1'700'000'000'000);
    const std::string late = second.Next(1'700'000'000'001);
    EXPECT_LT(early, late);
    EXPECT_EQ(early.substr(0, 7), late.substr(0, 7)) << "the time part comes first";
}

} // namespace

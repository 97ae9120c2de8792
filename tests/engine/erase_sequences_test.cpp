/*
 * Removes given sequence numbers from a list and compares what is left, in order.
 */
#include "engine/erase_sequences.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

TEST(EraseSequencesTest, TakesOutTheGivenOnesKeepsTheOrderAndPassesOverTheAbsent) {
    struct Case {
        const char* what;
        std::vector<std::uint64_t> erased;
        std::vector<std::uint64_t> left;
    };
    // The list holds 2, 4, ..., 20.
    const Case cases[] = {
        {"none", {}, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        {"the first and the last", {2, 20}, {4, 6, 8, 10, 12, 14, 16, 18}},
        {"neighbours in the middle", {8, 10, 12}, {2, 4, 6, 14, 16, 18, 20}},
        {"far apart, absent ones between", {1, 3, 6, 7, 18, 21}, {2, 4, 8, 10, 12, 14, 16, 20}},
        {"every one", {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, {}},
        {"only absent ones", {0, 5, 25}, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
    };
    for (const Case& test : cases) {
        std::vector<std::uint64_t> list;
        for (std::uint64_t sequence = 2; sequence <= 20; sequence += 2) {
            list.push_back(sequence);
        }
        // The last argument tells how to get an entry's sequence number; here the entry is the
        // number itself.
        EraseSequences(list, test.erased, [](std::uint64_t entry) { return entry; });
        EXPECT_EQ(list, test.left) << test.what;
    }
}

} // namespace
} // namespace engine

/*
 * Checks how the pool places, reuses and separates blocks by looking at their addresses. Callers
 * pass the size to both Allocate and Free, as the pool groups blocks by size rounded up to a
 * multiple of 16.
 */
#include "engine/slot_pool.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace engine {
namespace {

// Subtracting pointers to unrelated blocks is undefined, so distances are taken between integers.
std::uintptr_t Address(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

TEST(SlotPoolTest, BlocksMadeInARowSitSideBySideAtTheirRoundedSize) {
    struct Case {
        std::size_t bytes;
        std::size_t stride;
    };
    // Sizes round up to 16, so 17 takes 32 and 56 takes 64, while 16 and 1024 stay as they are.
    for (const Case& sizeCase : {Case{1, 16}, Case{16, 16}, Case{17, 32}, Case{56, 64}, Case{1024, 1024}}) {
        SCOPED_TRACE(sizeCase.bytes);
        // A new pool for each case, so that no block freed earlier is handed out again.
        SlotPool pool;
        void* first = pool.Allocate(sizeCase.bytes);
        void* second = pool.Allocate(sizeCase.bytes);
        EXPECT_EQ(Address(first) % SlotPool::Step, 0u);
        EXPECT_EQ(Address(second) - Address(first), sizeCase.stride);
        pool.Free(first, sizeCase.bytes);
        pool.Free(second, sizeCase.bytes);
    }
}

TEST(SlotPoolTest, AFreedBlockServesTheNextOfItsSizeOnly) {
    SlotPool pool;
    void* block = pool.Allocate(40);
    pool.Free(block, 40);
    // 100 bytes round up to 112, another class, so the freed block must stay unused.
    void* other = pool.Allocate(100);
    EXPECT_NE(other, block);
    EXPECT_EQ(pool.Allocate(33), block) << "33 and 40 bytes share the 48-byte class";
    pool.Free(other, 100);
    pool.Free(block, 33);
}

TEST(SlotPoolTest, ManyBlocksOverSeveralChunksNeverOverlap) {
    SlotPool pool;
    constexpr std::size_t bytes = 200;
    // The requested bytes come to about three chunks, and more once each 200 is rounded up to 208.
    constexpr std::size_t count = 3 * SlotPool::ChunkBytes / bytes;
    std::vector<void*> blocks;
    std::set<std::uintptr_t> starts;
    for (std::size_t i = 0; i < count; ++i) {
        blocks.push_back(pool.Allocate(bytes));
        starts.insert(Address(blocks.back()));
    }
    ASSERT_EQ(starts.size(), count);
    // The set is sorted by address, so comparing neighbours is enough to rule out an overlap
    // between any two blocks.
    for (auto next = std::next(starts.begin()); next != starts.end(); ++next) {
        EXPECT_GE(*next - *std::prev(next), bytes);
    }
    for (void* block : blocks) {
        pool.Free(block, bytes);
    }
}

TEST(SlotPoolTest, ALargeBlockComesFromTheHeap) {
    SlotPool pool;
    // One byte above the limit is the smallest request that the pool's classes do not serve.
    void* large = pool.Allocate(SlotPool::LargestBlock + 1);
    ASSERT_NE(large, nullptr);
    pool.Free(large, SlotPool::LargestBlock + 1);
}

} // namespace
} // namespace engine

#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Blocks of one size class (16-byte steps) are cut one after another from shared chunks, so
// objects made in a row sit side by side and a walk over them reads memory in order. A freed
// block waits for the next of its size. Chunks live as long as the pool. Thread-safe.
class SlotPool {
public:
    static constexpr std::size_t Step = 16;
    static constexpr std::size_t LargestBlock = 1024;
    static constexpr std::size_t ChunkBytes = 16 * 1024;

    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // Aligned to 16 bytes. A block larger than LargestBlock comes from the global heap.
    void* Allocate(std::size_t bytes);
    // bytes is the size the block was allocated with.
    void Free(void* block, std::size_t bytes) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        std::byte* uncut = nullptr;
        std::byte* uncutEnd = nullptr;
    };

    static std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / Step; }

    std::mutex mutex_;
    std::array<SizeClass, LargestBlock / Step> classes_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

} // namespace engine

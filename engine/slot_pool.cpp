/*
 * Hands out blocks by size class, taking the most recently freed block of a class first, then
 * cutting from that class's current chunk. Allocate and Free hold one mutex for this, while larger
 * blocks go straight to the global heap.
 */
#include "engine/slot_pool.h"

#include <new>

namespace engine {

static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= SlotPool::Step, "chunks must start on a block boundary");

void* SlotPool::Allocate(std::size_t bytes) {
    if (bytes > LargestBlock) {
        return ::operator new(bytes);
    }
    const std::size_t index = ClassOf(bytes);
    const std::size_t blockBytes = (index + 1) * Step;
    std::lock_guard lock(mutex_);
    SizeClass& sizeClass = classes_[index];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    // Both pointers start null, so the first request also lands here. For 48-byte blocks a chunk
    // yields 341 and its last 16 bytes stay unused.
    if (static_cast<std::size_t>(sizeClass.uncutEnd - sizeClass.uncut) < blockBytes) {
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(ChunkBytes));
        sizeClass.uncut = chunks_.back().get();
        sizeClass.uncutEnd = sizeClass.uncut + ChunkBytes;
    }
    void* block = sizeClass.uncut;
    sizeClass.uncut += blockBytes;
    return block;
}

void SlotPool::Free(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    if (bytes > LargestBlock) {
        ::operator delete(block);
        return;
    }
    std::lock_guard lock(mutex_);
    SizeClass& sizeClass = classes_[ClassOf(bytes)];
    sizeClass.free = ::new (block) FreeBlock{sizeClass.free};
}

} // namespace engine

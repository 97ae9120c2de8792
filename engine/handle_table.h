#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Names one object or component for as long as it lives. A slot is reused after its owner is
// gone, under a new generation, so an old handle never reaches the newcomer.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 is never issued: a default handle names nothing

    friend bool operator==(ObjectHandle a, ObjectHandle b) = default;
};

// The slots behind every handle of the process. Main thread only.
class HandleTable {
public:
    static ObjectHandle Acquire(void* target);
    static void Release(ObjectHandle handle);
    // The target while the handle's owner lives, else null.
    static void* Resolve(ObjectHandle handle) {
        const auto& slots = Slots();
        if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) {
            return nullptr;
        }
        return slots[handle.index].target;
    }

private:
    struct Slot {
        void* target = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

} // namespace engine

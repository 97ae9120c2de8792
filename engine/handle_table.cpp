#include "engine/handle_table.h"

namespace engine {

// Never destroyed: objects with static storage (a fallback instance, say) may be destroyed at exit
// after this file's statics, and still release their handles.
std::vector<HandleTable::Slot>& HandleTable::Slots() {
    static auto* slots = new std::vector<Slot>;
    return *slots;
}

std::vector<std::uint32_t>& HandleTable::FreeSlots() {
    static auto* freeSlots = new std::vector<std::uint32_t>;
    return *freeSlots;
}

ObjectHandle HandleTable::Acquire(void* target) {
    auto& slots = Slots();
    auto& freeSlots = FreeSlots();
    std::uint32_t index;
    if (freeSlots.empty()) {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[index].target = target;
    return {index, slots[index].generation};
}

void HandleTable::Release(ObjectHandle handle) {
    auto& slots = Slots();
    if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) {
        return;
    }
    Slot& slot = slots[handle.index];
    slot.target = nullptr;
    // Skip 0 on wrap-around so a default handle stays empty.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    FreeSlots().push_back(handle.index);
}

} // namespace engine

#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/slot_pool.h"

namespace engine {
namespace {

// Under AddressSanitizer each component comes from the global heap, so the sanitizer sees every
// one's life on its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif
#else
constexpr bool Pooled = true;
#endif

// Never destroyed: a component may outlive every static (a world held by one).
SlotPool& Pool() {
    static SlotPool* const pool = new SlotPool;
    return *pool;
}

} // namespace

void* Component::operator new(std::size_t bytes) {
    return Pooled ? Pool().Allocate(bytes) : ::operator new(bytes);
}

void Component::operator delete(void* block, std::size_t bytes) noexcept {
    if (Pooled) {
        Pool().Free(block, bytes);
    } else {
        ::operator delete(block, bytes);
    }
}

World& Component::GetWorld() const {
    return owner_->GetWorld();
}

} // namespace engine

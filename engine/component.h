#pragma once

#include "engine/object.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace engine {

class GameObject;
class World;

// A part attached to one object; the object owns it and frees it when the object is destroyed.
class Component : public Object {
public:
    virtual ~Component() = default;

    // Components made in a row sit side by side, so the frame's walks over them read memory in
    // order. An over-aligned one comes from the global heap.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes) noexcept;
    static void* operator new(std::size_t bytes, std::align_val_t alignment) {
        return ::operator new(bytes, alignment);
    }
    static void operator delete(void* block, std::size_t bytes, std::align_val_t alignment) noexcept {
        ::operator delete(block, bytes, alignment);
    }

    GameObject& GetGameObject() const { return *owner_; }
    World& GetWorld() const;
    // Its place among the components added to its world, the first being 1: every list the world
    // keeps of them is in this order.
    std::uint64_t Sequence() const { return sequence_; }

protected:
    // False until AddComponent has given it to its object.
    bool Attached() const { return owner_ != nullptr; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    std::uint64_t sequence_ = 0;
};

} // namespace engine

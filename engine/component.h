#pragma once

#include "engine/object.h"

namespace engine {

class GameObject;
class World;

// A part attached to one object; the object owns it and frees it when the object is destroyed.
class Component : public Object {
public:
    virtual ~Component() = default;

    GameObject& GetGameObject() const { return *owner_; }
    World& GetWorld() const;

protected:
    // False until AddComponent has given it to its object.
    bool Attached() const { return owner_ != nullptr; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

} // namespace engine

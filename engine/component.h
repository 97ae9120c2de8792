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

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

} // namespace engine

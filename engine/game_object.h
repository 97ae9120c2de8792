#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;

// A named node of the scene: active flag, layer, tag, parent and ordered children, transform,
// and the components it owns. Made and destroyed only through its World.
class GameObject final : public Object {
public:
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every parent up to the root.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating an object wakes the behaviours below it that have not had Awake yet.
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    GameObject& Root();
    // Appends this object to the new parent's children (null makes it a root); the local
    // transform is kept. A parent in another world, the object itself or one of its descendants
    // is refused with a logged error.
    void SetParent(GameObject* parent);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Vector3 WorldPosition() const;

    World& GetWorld() const { return *world_; }
    // Destroy was called on it or an ancestor; it goes at the end of the frame.
    bool Destroying() const { return destroying_; }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // The first component of type T, in the order they were added; null when there is none.
    template <class T> T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    // The first T on this object or below it, depth first in child order.
    template <class T> T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const GameObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Whether its behaviours get their per-frame hooks.
    bool Runs() const { return activeInHierarchy_ && !destroying_; }

private:
    friend class World;
    GameObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void RefreshBehaviours();
    bool IsSelfOrAncestorOf(const GameObject& other) const;
    void DetachFromParent();

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool keptAcrossScenes_ = false;
    bool destroyNotified_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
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
    // The nearest of itself and its ancestors that holds a canvas; null when none. Kept until it
    // or an ancestor is reparented or gains a canvas, so the frame's layout walks no parents.
    const GameObject* CanvasHolder() const;
    // From the drawing system, as a canvas is added to this object.
    void HoldCanvas();

    World& GetWorld() const { return *world_; }
    // Destroy was called on it or an ancestor; it goes at the end of the frame.
    bool Destroying() const { return destroying_; }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // The first component of type T, in the order they were added; null when there is none. The
    // answer is kept until a component is added, so the frame's repeated asks cost no casts.
    template <class T> T* GetComponent() const { return static_cast<T*>(LookUp<T>().first); }
    // Every component of type T, in the order they were added, into the list (emptied first).
    template <class T> void GetComponents(std::vector<T*>& into) const {
        into.clear();
        ComponentLookup& lookup = LookUp<T>();
        if (!lookup.allFound) {
            for (const auto& component : components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) {
                    lookup.all.push_back(static_cast<void*>(match));
                }
            }
            lookup.allFound = true;
        }
        for (void* match : lookup.all) {
            into.push_back(static_cast<T*>(match));
        }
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
    // What one type's asks found: the first match, and every match once they were asked for; each
    // kept as its T* made void*.
    struct ComponentLookup {
        const std::type_info* type = nullptr;
        void* first = nullptr;
        bool allFound = false;
        std::vector<void*> all;
    };

    GameObject(World& world, std::string name, std::uint64_t sequence);

    template <class T> ComponentLookup& LookUp() const {
        // One program: a type's type_info is one object, so its address names the type.
        for (ComponentLookup& lookup : lookups_) {
            if (lookup.type == &typeid(T)) {
                return lookup;
            }
        }
        ComponentLookup& lookup = lookups_.emplace_back();
        lookup.type = &typeid(T);
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                lookup.first = static_cast<void*>(match);
                break;
            }
        }
        return lookup;
    }

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void RefreshBehaviours();
    bool IsSelfOrAncestorOf(const GameObject& other) const;
    void DetachFromParent();
    void ForgetCanvasHolder();

    // What the frame's passes over many objects read (whether it runs, its layer, parent,
    // transform and components) side by side at its start, so a pass reads two cache lines.
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool keptAcrossScenes_ = false;
    bool holdsCanvas_ = false;
    mutable bool canvasHolderKnown_ = false;
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    World* world_;
    std::string name_;
    // Its place in the world's creation order.
    std::uint64_t sequence_;
    std::string tag_ = "Untagged";
    mutable const GameObject* canvasHolder_ = nullptr;
    std::vector<GameObject*> children_;
    mutable std::vector<ComponentLookup> lookups_;
};

} // namespace engine

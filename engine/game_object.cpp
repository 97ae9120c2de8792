/*
 * Maintains the object tree and the state derived from it: whether each object is active in the
 * hierarchy, and which object holds its canvas. SetActive and SetParent change the inputs and then
 * push the active state down the subtree, while the canvas holder is cached and worked out again
 * on demand. Calls that can reach hooks go through the world's failures, so a throw is dealt with
 * there.
 */
#include "engine/game_object.h"

#include "engine/behaviour.h"
#include "engine/log.h"
#include "engine/world.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(World& world, std::string name, std::uint64_t sequence)
    : world_(&world), name_(std::move(name)), sequence_(sequence) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) {
        return;
    }
    activeSelf_ = active;
    world_->failures_.Entered([this] { RefreshActiveInHierarchy(); });
}

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's derived flag, so parents must be refreshed before their children. If the
    // result is unchanged, the subtree below cannot change either and the walk stops.
    const bool active = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    // Behaviours are refreshed after the flag is set and before any is woken.
    RefreshBehaviours();
    if (active) {
        world_->WakeBehaviours(*this);
    }
    // By index: Awake may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActiveInHierarchy();
    }
}

void GameObject::RefreshBehaviours() {
    for (const auto& component : components_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
            behaviour->RefreshRuns();
        }
    }
}

GameObject& GameObject::Root() {
    GameObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return *root;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr && parent->world_ != world_) {
        LogError("SetParent: \"" + parent->name_ + "\" belongs to another world than \"" + name_ + "\"");
        return;
    }
    // A cycle would make every walk up the parents, such as Root, loop forever.
    if (parent != nullptr && IsSelfOrAncestorOf(*parent)) {
        LogError("SetParent: \"" + name_ + "\" cannot be put under itself or its own child \"" +
                 parent->name_ + "\"");
        return;
    }
    DetachFromParent();
    parent_ = parent;
    ForgetCanvasHolder();
    if (parent != nullptr) {
        parent->children_.push_back(this);
        // An object put under a parent already being destroyed shares its fate.
        if (parent->destroying_) {
            world_->MarkDestroying(*this);
        }
    }
    // Runs last, once both ends of the link are in place: an active object moved under an inactive
    // parent turns inactive here.
    world_->failures_.Entered([this] { RefreshActiveInHierarchy(); });
}

bool GameObject::IsSelfOrAncestorOf(const GameObject& other) const {
    for (const GameObject* node = &other; node != nullptr; node = node->parent_) {
        if (node == this) {
            return true;
        }
    }
    return false;
}

void GameObject::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

const GameObject* GameObject::CanvasHolder() const {
    if (!canvasHolderKnown_) {
        // Asking the parent fills the cache of each ancestor on the way up, as far as the nearest
        // holder.
        canvasHolder_ = holdsCanvas_ ? this : parent_ != nullptr ? parent_->CanvasHolder() : nullptr;
        canvasHolderKnown_ = true;
    }
    return canvasHolder_;
}

void GameObject::HoldCanvas() {
    holdsCanvas_ = true;
    ForgetCanvasHolder();
}

void GameObject::ForgetCanvasHolder() {
    canvasHolderKnown_ = false;
    // Descendants may have cached a holder found through this object, so the whole subtree is
    // cleared.
    for (GameObject* child : children_) {
        child->ForgetCanvasHolder();
    }
}

Vector3 GameObject::WorldPosition() const {
    Vector3 position = transform_.localPosition;
    for (const GameObject* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
        // Nearest ancestor first, since each step yields a position in the next ancestor's space.
        position = ancestor->transform_.ToParentSpace(position);
    }
    return position;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->sequence_ = ++world_->componentsAdded_;
    components_.push_back(std::move(component));
    lookups_.clear();
    // The component is already owned, numbered and listed when the world hears of it.
    world_->failures_.Entered([this] { world_->OnComponentAdded(*components_.back()); });
}

} // namespace engine

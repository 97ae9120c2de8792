#pragma once

#include "engine/assets.h"
#include "engine/ref.h"
#include "engine/task.h"

#include <optional>
#include <string>

namespace engine {

class GameObject;
class World;

// A template instantiated by address: the load it came from and the object it made. Copies refer
// to the same instance; Release destroys the object (when it still exists) and ends the load.
class InstanceHandle {
public:
    InstanceHandle() = default;
    InstanceHandle(AssetHandle load, Ref<GameObject> instance) : load_(load), instance_(instance) {}

    // The instance was made and has not been released.
    bool Valid() const { return load_.Valid() && !released_; }
    // The instance while it exists; null after a failure, a release or its destruction.
    GameObject* Result() const { return Valid() ? instance_.Get() : nullptr; }
    // Safe to call twice, and after the object went by other means.
    void Release();

private:
    AssetHandle load_;
    Ref<GameObject> instance_;
    bool released_ = false;
};

// Starts instantiating the template at the address in the world, as a root object. Nothing (logged)
// when the request cannot be made at once: the address is missing from the catalogue. Otherwise the
// task ends on a later frame with the handle, which is not valid when the load failed or the template
// is faulty (nothing is left behind then). The world must outlive the task.
std::optional<Task<InstanceHandle>> InstantiateAsync(World& world, const std::string& address);

} // namespace engine

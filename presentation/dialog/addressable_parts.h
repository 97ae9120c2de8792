#pragma once

#include "engine/asset_instance.h"
#include "engine/asset_reference.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class World;
}

// Base of every UI part made from a template. A part made by address keeps its instance's handle
// and gives it back when it is destroyed; a part made from a built-in template has none.
class AddressableParts : public engine::Behaviour {
public:
    // The name every part made by address is given when it arrives.
    static constexpr const char* PartName = "AddressableParts";

    std::optional<engine::InstanceHandle> asyncOperationHandle;

    virtual void InitRender() {}

    // Instantiates the template at the address; when it arrives with a T on its root and the parent
    // still exists, names it PartName, puts it under the parent (local placement kept), keeps its
    // handle and hands the T to the callback. Otherwise the instance is released and the callback never
    // runs. With openDuplicate false nothing is made while an object named PartName exists. False
    // when the request could not be made at once (logged by the asset system).
    template <class T>
    static bool Create(engine::World& world, const std::string& reference, engine::GameObject* parent,
                       bool openDuplicate, std::function<void(T&)> callback) {
        return Request(world, reference, parent, openDuplicate, &Find<T>,
                       [callback = std::move(callback)](AddressableParts& part) {
                           if (callback) {
                               callback(static_cast<T&>(part));
                           }
                       });
    }
    template <class T>
    static bool Create(engine::World& world, const std::string& reference, engine::GameObject* parent,
                       std::function<void(T&)> callback) {
        return Create<T>(world, reference, parent, true, std::move(callback));
    }
    static bool Create(engine::World& world, const std::string& reference, engine::GameObject* parent,
                       bool openDuplicate = true) {
        return Create<AddressableParts>(world, reference, parent, openDuplicate, {});
    }
    template <class T>
    static bool Create(engine::World& world, const engine::AssetReference& reference,
                       engine::GameObject* parent, std::function<void(T&)> callback = {}) {
        return Create<T>(world, reference.address, parent, true, std::move(callback));
    }

    // The built-in template "Prefabs/" + resourcesPath under the parent (local placement kept), at
    // once; its T, or null (logged, nothing left) when the template is missing, faulty or has no T.
    template <class T>
    static T* CreateFromResources(engine::World& world, const std::string& resourcesPath,
                                  engine::GameObject* parent) {
        return static_cast<T*>(Instantiate(world, resourcesPath, parent, &Find<T>));
    }

    // Releases the instance made by address (which destroys its object) and forgets the handle;
    // nothing for a part without one. Runs again, harmlessly, when the part's object is destroyed.
    void Destroy();

protected:
    void OnDestroy() override { Destroy(); }

    using Finder = AddressableParts* (*)(engine::GameObject&);
    template <class T> static AddressableParts* Find(engine::GameObject& object) {
        return object.GetComponent<T>();
    }

    static bool Request(engine::World& world, const std::string& reference, engine::GameObject* parent,
                        bool openDuplicate, Finder find, std::function<void(AddressableParts&)> deliver);
    static AddressableParts* Instantiate(engine::World& world, const std::string& resourcesPath,
                                         engine::GameObject* parent, Finder find);
};

/*
 * Makes UI parts from templates in two ways. Request starts an asynchronous instantiation, and
 * Arrive finishes it once the instance is there; Instantiate builds from a built-in template and
 * returns the part directly. Only the first way stores a handle, which Destroy later releases.
 */
#include "presentation/dialog/addressable_parts.h"

#include "engine/log.h"
#include "engine/task.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "state/util/util.h"

namespace {

engine::Task<> Arrive(engine::Task<engine::InstanceHandle> request, engine::Ref<engine::GameObject> parent,
                      AddressableParts* (*find)(engine::GameObject&),
                      std::function<void(AddressableParts&)> deliver) {
    engine::InstanceHandle handle = co_await std::move(request);
    engine::GameObject* instance = handle.Result();
    if (instance == nullptr) {
        co_return;
    }
    AddressableParts* part = find(*instance);
    // Looked up after the wait, because the parent may have been destroyed meanwhile; the instance
    // is then released, not left without a parent.
    engine::GameObject* parentObject = parent.Get();
    if (part == nullptr || parentObject == nullptr) {
        handle.Release();
        co_return;
    }
    instance->SetName(AddressableParts::PartName);
    instance->SetParent(parentObject);
    // Stored before deliver runs, so a callback that calls Destroy on the part finds a handle to
    // release.
    part->asyncOperationHandle = handle;
    deliver(*part);
}

} // namespace

bool AddressableParts::Request(engine::World& world, const std::string& reference, engine::GameObject* parent,
                               bool openDuplicate, Finder find,
                               std::function<void(AddressableParts&)> deliver) {
    if (!openDuplicate && world.Find(PartName) != nullptr) {
        // True although nothing is requested: the part already on screen counts as success, and
        // deliver is dropped without being called.
        return true;
    }
    std::optional<engine::Task<engine::InstanceHandle>> request = engine::InstantiateAsync(world, reference);
    if (!request) {
        return false;
    }
    Arrive(std::move(*request), engine::Ref<engine::GameObject>(parent), find, std::move(deliver)).Forget();
    return true;
}

AddressableParts* AddressableParts::Instantiate(engine::World& world, const std::string& resourcesPath,
                                                engine::GameObject* parent, Finder find) {
    engine::GameObject* instance =
        engine::templates::InstantiateBuiltIn(world, "Prefabs/" + resourcesPath, parent);
    if (instance == nullptr) {
        return nullptr;
    }
    AddressableParts* part = find(*instance);
    if (part == nullptr) {
        engine::LogError("Prefabs/" + resourcesPath + " has no part of the class asked for");
        world.Destroy(*instance);
        return nullptr;
    }
    return part;
}

void AddressableParts::Destroy() {
    if (!asyncOperationHandle) {
        return;
    }
    engine::InstanceHandle handle = *asyncOperationHandle;
    // Cleared before the release, because destroying the object calls Destroy again through
    // OnDestroy; that second call then finds no handle and returns.
    asyncOperationHandle.reset();
    handle.Release();
    Util::DestroyLog("OnDestory: " + GetGameObject().Name());
}

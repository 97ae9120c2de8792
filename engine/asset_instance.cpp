/*
 * Builds an object from a template once its document has loaded, and returns a handle that keeps
 * the load open until Release destroys the object and ends the load.
 */
#include "engine/asset_instance.h"

#include "engine/asset_load.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"

namespace engine {

void InstanceHandle::Release() {
    if (released_) {
        return;
    }
    released_ = true;
    if (GameObject* instance = instance_.Get()) {
        instance->GetWorld().Destroy(*instance);
    }
    load_.Release();
}

namespace {

Task<InstanceHandle> Instantiate(World& world, std::string address) {
    AssetHandle load = co_await LoadAssetAsync(address);
    const AssetDocument document = load.Result();
    GameObject* instance = document != nullptr ? templates::Instantiate(world, *document, address) : nullptr;
    if (instance == nullptr) {
        // The load is still open here, even if it failed, and the empty handle returned has no way
        // to release it.
        load.Release();
        co_return InstanceHandle{};
    }
    co_return InstanceHandle(load, Ref<GameObject>(instance));
}

} // namespace

std::optional<Task<InstanceHandle>> InstantiateAsync(World& world, const std::string& address) {
    if (!GetAssets().Contains(address)) {
        LogError("cannot instantiate " + address + ": no such address in the catalogue");
        return std::nullopt;
    }
    return Instantiate(world, address);
}

} // namespace engine

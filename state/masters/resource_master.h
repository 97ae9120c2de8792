#pragma once

#include "engine/asset_load.h"
#include "engine/asset_reference.h"
#include "engine/task.h"
#include "state/masters/i_resource_master.h"
#include "state/util/authored_fields.h"
#include "state/util/util.h"

#include <memory>
#include <string>

// Loads one master asynchronously through the asset system. Each call is a load of its own;
// sharing between models happens in the model's master pool.
class ResourceMaster {
public:
    // T is a master class with a static ClassName. A failed load is logged; a malformed asset is
    // reported field by field. Either gives null and leaves no handle open.
    template <class T> static engine::Task<std::shared_ptr<T>> Create(std::string address) {
        return Load<T>(std::move(address), true);
    }
    // The same for a reference field of another asset: no failure log, and the master keeps no
    // address, only its handle.
    template <class T> static engine::Task<std::shared_ptr<T>> Create(engine::AssetReference reference) {
        return Load<T>(std::move(reference.address), false);
    }

private:
    template <class T> static engine::Task<std::shared_ptr<T>> Load(std::string address, bool byAddress) {
        engine::AssetHandle handle = co_await engine::LoadAssetAsync(address);
        if (!handle.Succeeded()) {
            if (byAddress) {
                Util::ErrorLog(std::string(T::ClassName) + "[Key=" + address + "]のマスター読込失敗。\n" +
                               "Check that the content folder holds an asset at this address.");
            }
            handle.Release();
            co_return nullptr;
        }
        auto master = std::make_shared<T>();
        if (!ReadAuthoredFields(*master, *handle.Result(), address, T::ClassName)) {
            handle.Release();
            co_return nullptr;
        }
        master->name = IResourceMaster::AssetNameOf(address);
        if (byAddress) {
            master->reference = address;
        }
        master->asyncOperationHandle = handle;
        co_return master;
    }
};

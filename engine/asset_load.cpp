#include "engine/asset_load.h"

#include "engine/task_completion.h"

#include <memory>

namespace engine {

Task<AssetHandle> LoadAssetAsync(std::string address) {
    AssetSystem& assets = GetAssets();
    const AssetHandle handle = assets.LoadAsync(address);
    auto done = std::make_shared<TaskCompletion<>>();
    auto wait = done->Wait();
    assets.WhenDone(handle, [done] { done->SetResult(); });
    co_await wait;
    co_return handle;
}

} // namespace engine

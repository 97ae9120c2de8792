#include "engine/asset_load.h"

#include "engine/task_completion.h"

#include <memory>

namespace engine {

Task<AssetHandle> LoadAssetAsync(std::string address) {
    AssetSystem& assets = GetAssets();
    const AssetHandle handle = assets.LoadAsync(address);
    auto done = std::make_shared<TaskCompletion<>>();
    auto wait = done->Wait();
    // The callback alone holds the completion: a load dropped unanswered cancels this task rather
    // than leaving it parked, and its frame held, for ever.
    assets.WhenDone(handle, [done = std::move(done)] { done->SetResult(); });
    co_await wait;
    co_return handle;
}

} // namespace engine

/*
 * Gives back a master's load handle and derives asset names from addresses.
 */
#include "state/masters/i_resource_master.h"

#include "state/util/util.h"

bool IResourceMaster::DestroyAddressableAssets() {
    if (!asyncOperationHandle || !asyncOperationHandle->Valid()) {
        return false;
    }
    asyncOperationHandle->Release();
    // Cleared so that a second call returns false instead of releasing again.
    asyncOperationHandle.reset();
    Util::DestroyLog("OnDestory: " + name);
    return true;
}

// An address without a slash is taken whole: "Goblin.asset" gives "Goblin".
std::string IResourceMaster::AssetNameOf(std::string_view address) {
    const auto slash = address.rfind('/');
    std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    constexpr std::string_view Extension = ".asset";
    if (name.ends_with(Extension)) {
        name.remove_suffix(Extension.size());
    }
    return std::string(name);
}

#pragma once

#include "engine/assets.h"
#include "engine/json_fields.h"

#include <optional>
#include <string>
#include <string_view>

// A master asset loaded through the asset system: it keeps its load handle, the address it was
// loaded by and the number of models holding it (the shared pool counts them).
class IResourceMaster {
public:
    virtual ~IResourceMaster() = default;

    std::optional<engine::AssetHandle> asyncOperationHandle;
    std::optional<std::string> reference;
    int retainCounter = 0;
    // The asset's own name ("Goblin" for "Assets/Model/Monster/Goblin.asset"): its identity in saved
    // data, texts and sound names. Set from the address it was loaded by.
    std::string name;

    // Releases the load handle; true when one was released.
    virtual bool DestroyAddressableAssets();
    // The authored fields, by their names; a field left out keeps its default.
    virtual void ReadFields(engine::JsonFields& fields) = 0;

    // The asset name an address ends in: its last path part without ".asset".
    static std::string AssetNameOf(std::string_view address);
};

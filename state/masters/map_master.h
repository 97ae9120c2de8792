#pragma once

#include "engine/asset_reference.h"
#include "engine/json_fields.h"
#include "state/masters/i_resource_master.h"

#include <string>
#include <string_view>

// One battle map: its template (both castles and the obstacles) and its music, loaded by reference.
class MapMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "MapMaster";

    // The map template's address; the battle instantiates it.
    std::string mapData;
    engine::AssetReference musicAssetReference;

    void ReadFields(engine::JsonFields& fields) override;
};

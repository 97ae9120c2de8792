#pragma once

#include "engine/asset_reference.h"
#include "engine/json_fields.h"
#include "state/masters/i_resource_master.h"

#include <string_view>

// An authored sound: a clip and the volume it plays at, used for music and one-shot effects.
class MusicMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "MusicMaster";

    engine::AssetReference clip;
    float volume = 0.7f;

    void ReadFields(engine::JsonFields& fields) override;
};

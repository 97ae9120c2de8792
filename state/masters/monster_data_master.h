#pragma once

#include "engine/json_fields.h"
#include "state/masters/i_resource_master.h"

#include <string>
#include <string_view>

// The battle unit template of one monster kind, loaded by the monster master's reference.
class MonsterDataMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "MonsterDataMaster";

    // The unit template's address; the battle instantiates it.
    std::string monsterCoreAnimationData;

    void ReadFields(engine::JsonFields& fields) override;
};

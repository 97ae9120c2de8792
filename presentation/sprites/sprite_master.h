#pragma once

#include "engine/json_fields.h"
#include "engine/task.h"
#include "state/masters/i_resource_master.h"

#include <memory>
#include <string>
#include <string_view>

// One authored sprite, at "Assets/Model/" + its reference + ".asset".
class SpriteMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "SpriteMaster";

    // The sprite's address.
    std::string sprite;

    static engine::Task<std::shared_ptr<SpriteMaster>> Create(const std::string& modelReference);

    void ReadFields(engine::JsonFields& fields) override;
};

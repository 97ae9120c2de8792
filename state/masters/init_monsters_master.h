#pragma once

#include "engine/json_fields.h"
#include "engine/run_statics.h"
#include "state/masters/i_resource_master.h"
#include "state/masters/master_link.h"

#include <memory>
#include <string_view>
#include <vector>

class MonsterMaster;

// The built-in list of the monsters a new game gives, once each, in list order.
class InitMonstersMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "InitMonstersMaster";
    static constexpr std::string_view BuiltInName = "InitMonsters";

    std::vector<MasterLink<MonsterMaster>> monsterMasters;

    void ReadFields(engine::JsonFields& fields) override;

    // The built-in list, read on first use and kept for the run; null (logged) when it is missing
    // or malformed, and read again at the next call.
    static std::shared_ptr<InitMonstersMaster> Master();

private:
    static std::shared_ptr<InitMonstersMaster> cached_;
    static const engine::RunStaticReset reset_;
};

/*
 * Keeps one shared copy of the starting monster list between calls until the run's statics are
 * reset.
 */
#include "state/masters/init_monsters_master.h"

#include "state/masters/built_in_master.h"
#include "state/masters/monster_master.h"

void InitMonstersMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("monsterMasters", monsterMasters);
}

std::shared_ptr<InitMonstersMaster> InitMonstersMaster::Master() {
    if (cached_ == nullptr) {
        cached_ = LoadBuiltInMaster<InitMonstersMaster>();
    }
    return cached_;
}

std::shared_ptr<InitMonstersMaster> InitMonstersMaster::cached_;
// Drops the cache's own hold; a caller still holding the list keeps it alive.
const engine::RunStaticReset InitMonstersMaster::reset_{engine::ResetOrder::Pools, [] { cached_.reset(); }};

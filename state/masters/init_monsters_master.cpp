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

void InitMonstersMaster::ResetForTests() {
    cached_.reset();
}

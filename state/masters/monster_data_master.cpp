/*
 * Reads the unit template's address from its authored field.
 */
#include "state/masters/monster_data_master.h"

void MonsterDataMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("monsterCoreAnimationData", monsterCoreAnimationData);
}

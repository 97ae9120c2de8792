/*
 * Checks that numbers authored into masters are held to their ranges when read. Each table row
 * pairs a reader for one master type with a JSON record and the expected message, and one loop
 * runs them. A value out of range must make the read fail and log the full path of the field with
 * its range.
 */
#include "state/masters/castle_data_master.h"
#include "state/masters/castle_master.h"
#include "state/masters/monster_master.h"
#include "state/util/authored_fields.h"
#include "tests/support/captured_log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// Gives the master types one function signature, so the table can hold plain pointers. "Master" is
// the root of the logged paths.
template <class T> bool Reads(const json& record) {
    T master;
    return ReadAuthoredFields(master, record, "Master", T::ClassName);
}

json CastleWithRowLevel(int level) {
    // A level of -5 gives {"monsterGroups": [{"monsterDatas": [{"level": -5}]}]}, hence the [0]
    // indices in the expected path.
    return {{"monsterGroups", {{{"monsterDatas", {{{"level", level}}}}}}}};
}

// A monster of 2147483647 units once allocated until the machine ran out of memory.
TEST(AuthoredBoundsTest, CountsAndLevelsPastTheRulesRangeRefuseTheMasterNamingTheRange) {
    struct Case {
        const char* name;
        bool (*read)(const json&);
        json record;
        // The logged reason; empty: the master reads.
        std::string error;
    };
    // Several rows sit on the edges: 10 units and castle level 18 are read, while 0 units and
    // level 19 are refused.
    const Case cases[] = {
        {"ten units", &Reads<MonsterMaster>, {{"unitCount", 10}}, ""},
        {"2147483647 units",
         &Reads<MonsterMaster>,
         {{"unitCount", 2147483647}},
         "Master.unitCount: must be 1 to 10"},
        {"no units", &Reads<MonsterMaster>, {{"unitCount", 0}}, "Master.unitCount: must be 1 to 10"},
        {"a negative summon",
         &Reads<MonsterMaster>,
         {{"summonCount", -1}},
         "Master.summonCount: must be 0 to 10"},
        {"a death summon of a million",
         &Reads<MonsterMaster>,
         {{"deathSummonCount", 1000000}},
         "Master.deathSummonCount: must be 0 to 10"},
        {"a castle at the top level", &Reads<CastleMaster>, {{"castleLevel", 18}}, ""},
        {"a castle past the top level",
         &Reads<CastleMaster>,
         {{"castleLevel", 19}},
         "Master.castleLevel: must be 1 to 18"},
        {"a monster row at level -5", &Reads<CastleMaster>, CastleWithRowLevel(-5),
         "Master.monsterGroups[0].monsterDatas[0].level: must be 1 to 18"},
        {"a stage of 2147483647",
         &Reads<CastleDataMaster>,
         {{"enemyCastleLevels", {{{"level", 2147483647}}}}},
         "Master.enemyCastleLevels[0].level: must be 0 to 999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log for each row, so an earlier row's message cannot satisfy this one.
        support::CapturedLog log;
        EXPECT_EQ(c.read(c.record), c.error.empty());
        if (!c.error.empty()) {
            EXPECT_TRUE(log.Contains(c.error));
        }
    }
}

} // namespace

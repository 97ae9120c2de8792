#pragma once

#include "engine/json_fields.h"
#include "engine/task.h"
#include "state/masters/i_resource_master.h"
#include "state/masters/master_link.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CastleMaster;
class MonsterMaster;

// The built-in stage tables (which enemy castles each stage may bring) and the castle formulas.
class CastleDataMaster : public IResourceMaster, public std::enable_shared_from_this<CastleDataMaster> {
public:
    static constexpr std::string_view ClassName = "CastleDataMaster";
    static constexpr std::string_view BuiltInName = "CastleDataMaster";
    // The last stage a table may name: the rules walk every stage up to the last one.
    static constexpr int MaxStage = 999;

    struct CastleLevel {
        // The stage, 0 for the first.
        int level = 0;
        MasterLink<CastleMaster> castleMaster;

        void ReadFields(engine::JsonFields& fields);
    };

    std::vector<CastleLevel> enemyCastleLevels;
    std::vector<CastleLevel> enemyCastleLevels2;
    std::vector<CastleLevel> enemyCastleLevels3;
    // Development map check: the maps already tested in this run.
    std::vector<std::string> checkedMapNames;

    void ReadFields(engine::JsonFields& fields) override;
    // The built-in master; null (logged) when it is missing or malformed.
    static std::shared_ptr<CastleDataMaster> LoadBuiltIn();

    // The three stage tables, in order.
    std::vector<const std::vector<CastleLevel>*> AllCastleGroup() const;
    // Every monster the castles of the stages up to targetLevel summon, each once, first seen first.
    std::vector<std::shared_ptr<MonsterMaster>> GetAllMonsterMasters(int targetLevel) const;
    // The last stage over all tables; 0 when they are empty.
    int MaxEnemyLevel() const;
    // A random castle among the rows of that stage; null when no row has it.
    std::shared_ptr<CastleMaster> GetRandomCastleMaster(int attacks) const;

    // Experience needed to leave a level, hit points and shot damage. The level may come from a damaged
    // file or another player, so it is clamped to the castle levels.
    static int Exp(int level);
    static int HP(int level);
    static int Damage(int level);
    static int MaxLevel();

    // Development checks of the authored tables.
    engine::Task<> DebugCode();
    void MapCheck(const CastleLevel& enemy);

    // Authoring helpers: append a row for the stage after the table's last.
    void _AddEnemyCastle();
    void _AddEnemyCastle2();
    void _AddEnemyCastle3();

private:
    // Checks every castle of the tables; gives the asset names of the monsters they summon.
    std::vector<std::string> CheckTables();
};

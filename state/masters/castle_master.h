#pragma once

#include "engine/asset_reference.h"
#include "engine/json_fields.h"
#include "engine/task.h"
#include "state/config/settings.h"
#include "state/masters/i_resource_master.h"
#include "state/masters/master_link.h"
#include "state/text/localization.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BattleData;
class MapMaster;
class Monster;
class MonsterMaster;

// One enemy castle: its name, level, battle map and the groups of monsters it summons in rotation.
class CastleMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "CastleMaster";

    struct MonsterData {
        MasterLink<MonsterMaster> monsterMaster;
        int level = Settings::MonsterLevel;

        void ReadFields(engine::JsonFields& fields);
        // Authoring label: "[rarity]name", or "未設定" without a monster.
        std::string monsterName() const;
    };

    struct MonsterGroup {
        // Summon points the whole group costs.
        int useCost = 0;
        std::vector<MonsterData> monsterDatas;

        void ReadFields(engine::JsonFields& fields);
        // Authoring label with the sum of the rows' monster costs.
        std::string _groupName() const;
    };

    // A summoned group's cost and monsters; no monsters when nothing is summoned.
    using CreatedGroup = std::pair<int, std::optional<std::vector<std::shared_ptr<Monster>>>>;

    std::vector<Localization::LangTitle> LCName = Localization::LangTitle::Create();
    int castleLevel = Settings::MonsterLevel;
    // Not authored: the map between GetMapData and DestroyMapData.
    std::shared_ptr<MapMaster> _mapMaster;
    engine::AssetReference mapReference;
    std::vector<MonsterGroup> monsterGroups;

    void ReadFields(engine::JsonFields& fields) override;

    // The group at the battle's cursor, when the enemy's points afford it and the one-in-four
    // chance comes up.
    CreatedGroup CreateMonster(int index, int useCost) const;
    // The distinct monster masters of all groups, in first-seen order.
    std::vector<std::shared_ptr<MonsterMaster>> GetUseMonsterMasters() const;
    // The kept map, or one loaded by mapReference; null without a valid reference.
    engine::Task<std::shared_ptr<MapMaster>> GetMapData();
    void DestroyMapData();
    std::string GetName() const;
    // Registers every weapon kind the castle's monsters use.
    void LoadWeapon(BattleData& battleData) const;
    // Some row summons the monster master of that asset name.
    bool IsSetMonster(std::string_view monsterName) const;

    // Authoring labels and helpers.
    std::string NameString() const;
    std::string _showMonsterName() const;
    void _setCost();

    // Development checks of the authored groups.
    void DebugCode() const;
    std::vector<std::string> DebugMonsterAssetsNames() const;
};

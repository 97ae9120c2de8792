#pragma once

#include "engine/json_fields.h"
#include "state/masters/i_resource_master.h"
#include "state/text/localization.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The authored data of one building kind, named after the kind: its texts, icon and the
// requirements of every level-up.
class BuildingMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "BuildingMaster";

    // What it takes to leave one level: the stage reached, the gold and the wood paid.
    struct NeedLevelUP {
        int needAttacks = 11;
        int needGolds = 5;
        int needWoods = 5;

        void ReadFields(engine::JsonFields& fields);
        friend bool operator==(const NeedLevelUP&, const NeedLevelUP&) = default;
    };

    std::vector<Localization::LangTitle> LCName = Localization::LangTitle::Create();
    std::vector<Localization::LangMessage> LCDetail = Localization::LangMessage::Create();
    // The atlas holding the icon, a sprite named like this asset; authored by its address.
    std::optional<std::string> iconSpriteAtlas;
    // Multiplier of the requirement generator.
    int level = 1;
    // Row i is what it takes to leave level i; row 0 builds the building.
    std::vector<NeedLevelUP> needLevelUPs;

    void ReadFields(engine::JsonFields& fields) override;

    std::string GetName() const;
    std::string GetDetail() const;
    // The icon's sprite name; none without an atlas.
    std::optional<std::string> GetIconSprite() const;
    std::string NameString() const;

    bool IsMax(int nowLevel) const;
    bool IsCanBuilding(int nowLevel) const;
    // The row of nowLevel; none past the table.
    const NeedLevelUP* GetNeedLevelUP(int nowLevel) const;
    int GetNeedAttacks(int nowLevel) const;
    int GetNeedGold(int nowLevel) const;
    // Past the table, the wood cap given (GameData::MaxWood).
    int GetNeedWood(int nowLevel, int woodCap) const;

    // Authoring: appends the next row from the multiplier.
    void _addNeedLevel();
};

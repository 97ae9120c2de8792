#pragma once

#include "engine/asset_reference.h"
#include "engine/json_fields.h"
#include "engine/task.h"
#include "state/masters/i_resource_master.h"
#include "state/masters/master_link.h"
#include "state/masters/monster_kinds.h"
#include "state/masters/weapon_kinds.h"
#include "state/text/localization.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MonsterDataMaster;

// The authored data of one monster kind, at "Assets/Model/Monster/" + name + ".asset". The asset
// name is the kind's identity in saved monsters, decks, daily events, rankings and chat.
class MonsterMaster : public IResourceMaster, public std::enable_shared_from_this<MonsterMaster> {
public:
    static constexpr std::string_view ClassName = "MonsterMaster";
    // What a summon places at once; a master authored past these is refused as unreadable.
    static constexpr int MaxUnitCount = 10;
    static constexpr int MaxSummonCount = 10;

    // Stats at level 1.
    struct Ability {
        int hp = 100;
        int damage = 50;
        // Attack time factor, tenths.
        int attackSpeed = 9;
        // Tenths of a second.
        int attackAfterWaitTime = 1;
        // Tenths of a unit.
        int attackRange = 10;
        // Flight of a penetrating ray beyond its start, tenths of a unit.
        int attackPenetratingRange = 0;
        // Tenths of a unit per second.
        int moveSpeed = 10;
        // Whole units.
        int searchRange = 7;
        // Seconds until the bomb dropped on death explodes; 0 = no death bomb.
        int deathBombTime = 0;
        int deathDamage = 0;
        // 0 = no death rupture.
        int deathRuptureDamage = 0;

        void ReadFields(engine::JsonFields& fields);
        bool IsUseDeathBomb() const { return deathBombTime > 0; }
        bool IsUseDeathRupture() const { return deathRuptureDamage > 0; }
        // Authoring label: damage per second at level 1.
        std::string _abilityName() const;
    };

    // Growth per level of the growing stats.
    struct GrowAbility {
        int hp = 50;
        int damage = 8;
        int deathDamage = 0;
        int deathRuptureDamage = 0;

        void ReadFields(engine::JsonFields& fields);
    };

    std::string memo;
    std::vector<Localization::LangTitle> LCName = Localization::LangTitle::Create();
    std::vector<Localization::LangMessage> LCDetail = Localization::LangMessage::Create();
    // The card picture's sprite name.
    std::string faceSprite;
    // Not authored: the battle data between GetBattleData and DestroyBattleData.
    std::shared_ptr<MonsterDataMaster> _battleDataMaster;
    engine::AssetReference battleMasterReference;
    int cost = 3;
    state::MonsterRare rare = state::MonsterRare::Normal;
    int unitCount = 1;
    state::WeaponKind weaponKind = state::WeaponKind::Sword;
    state::WeaponKind subWeaponKind = state::WeaponKind::None;
    bool isFly = false;
    state::MonsterTarget target = state::MonsterTarget::Ground;
    bool isRange = false;
    float mass = 10.0f;
    bool selfDestruct = false;
    bool isUseDash = false;
    MasterLink<MonsterMaster> summonMonster;
    int summonCount = 0;
    int summonInitTime = 5;
    int summonTime = 7;
    MasterLink<MonsterMaster> deathSummonMonster;
    int deathSummonCount = 0;
    Ability ability;
    GrowAbility growAbility;
    // Not authored: the development check has run for this master.
    bool debugDataChecked = false;

    void ReadFields(engine::JsonFields& fields) override;

    std::string GetName() const;
    std::string GetDetail() const;
    bool IsUseDeathBomb() const { return ability.IsUseDeathBomb(); }
    bool IsUseDeathRupture() const { return ability.IsUseDeathRupture(); }

    // The weapon kinds a battle must prepare for this monster besides its main weapon: its second
    // weapon, the weapons of the monsters it summons (to any depth, each master once) and its
    // death bomb and rupture.
    std::vector<state::WeaponKind> OtherWeaponKinds() const;

    // The kept battle data's unit template address, else loaded by battleMasterReference and kept;
    // empty without battle data.
    engine::Task<std::string> GetBattleData();
    void DestroyBattleData();

    // Development check, once per master per run: an alert for the first authoring problem found.
    // Fire and forget: a master held by a shared pointer keeps itself alive until the check ends.
    engine::Task<> Debug();

    // Authoring labels.
    std::string NameString() const;
    std::string _detailString() const;
    std::string _abilityName() const;
    bool _isSummon() const { return summonMonster.IsSet(); }
    bool _isDeathSummon() const { return deathSummonMonster.IsSet(); }

    // Authoring stat generators from the cost and the unit count.
    void CreateFighter();
    void CreateAttackBuilding();
    void CreateArcher();

private:
    void ApplyGenerator(int attackRange, int searchRange, int hpPerCost, int hpGrowPerCost, int damagePerCost,
                        int damageGrowBonus);
};

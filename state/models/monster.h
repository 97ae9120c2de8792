#pragma once

#include "engine/task.h"
#include "state/masters/monster_kinds.h"
#include "state/models/model.h"
#include "state/models/param_data.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameData;
class MonsterMaster;
class Weapon;

namespace state {
struct WeaponLoad;
}

// One monster kind the player owns (a card), or one made for the moment (an enemy's, a ranking
// opponent's, a card shown in chat). Its stats at any level follow from its master.
class Monster : public PersistedModel<Monster> {
public:
    static constexpr std::string_view ClassName = "Monster";
    static inline int MaxBattleCount = 40;

    using Rare = state::MonsterRare;
    using Target = state::MonsterTarget;
    enum class SortType { Level = 0, Rare = 1, ReverseRare = 2, Magic = 3, Created = 4 };

    // Persisted, in this order, after the model's fields.
    int level = 1;
    // Cards gathered toward the next level.
    int count = 1;
    // How much the monster has been used lately, 0 to MaxBattleCount.
    int battleCount = 0;
    // The deck editor shows a new-card mark until the player taps it.
    bool newFlg = true;

    template <class Self, class Io> static void Persist(Self& self, Io& io) {
        PersistBase(self, io);
        io.Field(self.level);
        io.Field(self.count);
        io.Field(self.battleCount);
        io.Field(self.newFlg);
    }

    bool IsCheckSaveId() const override { return true; }
    std::optional<std::string> GetName() const override;
    std::optional<std::string> GetDetail() const override;
    void AfterLoadWithInit(const std::shared_ptr<IResourceMaster>& master) override;
    engine::Task<std::shared_ptr<IResourceMaster>> MasterLoad() override;
    void BeforeDestroyAddressableAssets() override;

    // A new monster bound at once to the given master; a null master throws std::invalid_argument.
    static std::shared_ptr<Monster> Create(std::shared_ptr<MonsterMaster> monsterMaster);
    // A new monster bound to the master of that asset name, once it has loaded. Names may come
    // from other players: a name that is not letters, digits and '_' only, or names no monster
    // master in the catalogue, gives null (logged), as does a master that cannot be loaded.
    static engine::Task<std::shared_ptr<Monster>> Create(std::string name);
    // Letters, digits and '_' only, and a monster master of that name in the catalogue.
    static bool IsKnownMasterName(std::string_view name);

    // Stats by the growth rule; level 0 is the monster's own level.
    int HP(int atLevel = 0) const;
    int Damage(int atLevel = 0) const;
    int DeathBombDamage(int atLevel = 0) const;
    int DeathRuptureDamage(int atLevel = 0) const;
    // Gains at the next level; 0 at the top level.
    int GrowHP() const;
    int GrowDamage() const;
    int GrowDeathBombDamage() const;
    int GrowDeathRuptureDamage() const;
    // X(L) = base + grow × (L − 1) + grow × (L − 1) × (L − 1) / 10, computed in 64 bits and
    // clamped to the int range; the level is clamped to 1 to the top level.
    static int GrowthValue(int base, int grow, int atLevel);

    int AttackSpeed() const;
    int AfterAttackWaitTime() const;
    int AttackRange() const;
    int AttackPenetratingRange() const;
    int MoveSpeed() const;
    int SearchRange() const;
    int Cost() const;
    Rare GetRare() const;
    int UnitCount() const;
    bool IsRange() const;
    bool IsFly() const;
    bool SelfDestruct() const;
    bool isUseDash() const;
    Target AttackTarget() const;
    std::shared_ptr<MonsterMaster> SummonMonster() const;
    int SummonMonsterCount() const;
    std::shared_ptr<MonsterMaster> DeathSummonMonster() const;
    int DeathSummonMonsterCount() const;
    std::string FaceSprite() const;
    const std::shared_ptr<MonsterMaster>& Master() const { return monsterMaster_; }

    int Level() const { return level; }
    // Enemy and opponent monsters; the level may come from another player, so it is clamped.
    void SetLevel(int value);
    int Count() const { return count; }
    int BattleCount() const { return battleCount; }
    bool IsMaxLevel() const;
    int NeedNextCardCount() const;
    static int NeedNextCardCount(Rare rare, int atLevel);
    bool IsLevelUp() const;
    void LevelUp();
    // Duplicate cards, then at most one level-up. Nothing at the top level.
    void AddCount(int cards);
    // The card gauge, 0 to 1.
    float NextLevelCountRate() const;
    int CastleExp() const;
    static int CastleExp(Rare rare);
    // Same kind: equal master asset names, a missing master comparing as no name.
    bool IsEqual(const MonsterMaster& monsterMaster) const;
    bool IsEqual(const Monster& monster) const;
    using Model::IsEqual;
    // Of that master's kind: by the bound master, or, when the master did not load, by the stored
    // asset name, so an owned monster is still found as the one of its kind.
    bool IsSameKind(const MonsterMaster& monsterMaster) const;

    // A battle of the game starts: the battle count rises while the monster is in the game's current
    // deck and falls otherwise.
    void GoBattle(GameData& game);
    void UseCard();
    // Creates the weapons once and gives the main one. Calls made while they load wait for that
    // one load, whose error each of them gets.
    engine::Task<std::shared_ptr<::Weapon>> GetWeapon();
    // The created weapons; null before, and after the release.
    const std::shared_ptr<::Weapon>& Weapon() const;
    const std::shared_ptr<::Weapon>& SubWeapon() const;
    // Lets go of both weapons' masters; a load still under way lets go of what it brings.
    void ReleaseWeapon();

    // The stat rows of the monster dialog.
    std::vector<ParamData> ParamDatas() const;

    static SortType GetSortType();
    static void ChangeSortType();
    // Sorts in place by the stored sort type; stable, so monsters equal on every key keep their order.
    static void Sort(std::vector<std::shared_ptr<Monster>>& monsters);
    // The order of that sort type: true when a comes before b. A strict weak order for every value.
    static bool Before(SortType sortType, const Monster& a, const Monster& b);

private:
    const MonsterMaster& BoundMaster() const;

    std::shared_ptr<MonsterMaster> monsterMaster_;
    std::shared_ptr<state::WeaponLoad> weapons_;
};

std::string_view ToString(Monster::SortType sortType);

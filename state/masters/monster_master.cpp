/*
 * Gives a monster kind's texts, battle unit template and further weapon kinds, and helps authors
 * fill in and check its values. OtherWeaponKinds follows the summon links from master to master
 * through two helpers that call each other and share a set of visited names. GetBattleData loads
 * the template master on demand and keeps it until DestroyBattleData; Debug uses the same pair.
 * The Create methods differ in the numbers they hand to ApplyGenerator.
 */
#include "state/masters/monster_master.h"

#include "state/masters/monster_data_master.h"
#include "state/masters/resource_master.h"
#include "state/services/notices_port.h"
#include "state/util/character_count.h"
#include "state/util/string_extenstions.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace {

// Shortest text that reads back as the same float.
std::string FloatText(float value) {
    // The shortest form of a float fits in 32 characters, so the error code is not tested.
    // to_chars writes no terminator, hence the pointer pair below.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Both times count tenths of a second: damage 30 with times 10 and 5 gives 30 / 1.5 = 20 per
// second.
std::string DamagePerSecondLabel(int damage, int attackSpeed, int attackAfterWaitTime) {
    const float seconds = static_cast<float>(attackSpeed + attackAfterWaitTime) / 10.0f;
    return "毎秒ダメージ - " + FloatText(static_cast<float>(damage) / seconds);
}

// Appends the weapon kinds of a summoned monster and of everything it summons in turn; each
// master is walked once, so a cycle of summons ends.
void AddSummonedKinds(const MasterLink<MonsterMaster>& link, std::set<std::string>& visited,
                      std::vector<state::WeaponKind>& kinds);

// Leaves out the master's main weaponKind, which AddSummonedKinds adds for a summoned monster
// before calling this. Kinds may repeat in the list.
void AddOwnKinds(const MonsterMaster& master, std::set<std::string>& visited,
                 std::vector<state::WeaponKind>& kinds) {
    if (master.subWeaponKind != state::WeaponKind::None) {
        kinds.push_back(master.subWeaponKind);
    }
    AddSummonedKinds(master.summonMonster, visited, kinds);
    AddSummonedKinds(master.deathSummonMonster, visited, kinds);
    if (master.IsUseDeathBomb()) {
        kinds.push_back(state::WeaponKind::SetDeathBomb);
        kinds.push_back(state::WeaponKind::DeathBomb);
    }
    if (master.IsUseDeathRupture()) {
        kinds.push_back(state::WeaponKind::DeathRupture);
    }
}

void AddSummonedKinds(const MasterLink<MonsterMaster>& link, std::set<std::string>& visited,
                      std::vector<state::WeaponKind>& kinds) {
    // The name is recorded before the walk goes deeper, so a monster that summons itself, directly
    // or through another, is not entered again. An unreadable link is recorded too and not tried
    // twice.
    if (!link.IsSet() || !visited.insert(IResourceMaster::AssetNameOf(link.Address())).second) {
        return;
    }
    const auto summoned = link.Get();
    if (summoned == nullptr) {
        return;
    }
    kinds.push_back(summoned->weaponKind);
    AddOwnKinds(*summoned, visited, kinds);
}

} // namespace

void MonsterMaster::Ability::ReadFields(engine::JsonFields& fields) {
    fields.Field("hp", hp)
        .Field("damage", damage)
        .Field("attackSpeed", attackSpeed)
        .Field("attackAfterWaitTime", attackAfterWaitTime)
        .Field("attackRange", attackRange)
        .Field("attackPenetratingRange", attackPenetratingRange)
        .Field("moveSpeed", moveSpeed)
        .Field("searchRange", searchRange)
        .Field("deathBombTime", deathBombTime)
        .Field("deathDamage", deathDamage)
        .Field("deathRuptureDamage", deathRuptureDamage);
}

std::string MonsterMaster::Ability::_abilityName() const {
    return DamagePerSecondLabel(damage, attackSpeed, attackAfterWaitTime);
}

void MonsterMaster::GrowAbility::ReadFields(engine::JsonFields& fields) {
    fields.Field("hp", hp)
        .Field("damage", damage)
        .Field("deathDamage", deathDamage)
        .Field("deathRuptureDamage", deathRuptureDamage);
}

void MonsterMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("memo", memo)
        .Field("LCName", LCName)
        .Field("LCDetail", LCDetail)
        .Field("faceSprite", faceSprite)
        .Field("battleMasterReference", battleMasterReference)
        .Field("cost", cost)
        .Field("rare", rare)
        .Field("unitCount", unitCount, engine::Bounds<int>{1, MaxUnitCount})
        .Field("weaponKind", weaponKind)
        .Field("subWeaponKind", subWeaponKind)
        .Field("isFly", isFly)
        .Field("target", target)
        .Field("isRange", isRange)
        .Field("mass", mass)
        .Field("selfDestruct", selfDestruct)
        .Field("isUseDash", isUseDash)
        .Field("summonMonster", summonMonster)
        .Field("summonCount", summonCount, engine::Bounds<int>{0, MaxSummonCount})
        .Field("summonInitTime", summonInitTime)
        .Field("summonTime", summonTime)
        .Field("deathSummonMonster", deathSummonMonster)
        .Field("deathSummonCount", deathSummonCount, engine::Bounds<int>{0, MaxSummonCount})
        .Field("ability", ability)
        .Field("growAbility", growAbility);
}

std::string MonsterMaster::GetName() const {
    return Localization::Get(LCName);
}

std::string MonsterMaster::GetDetail() const {
    return Localization::Get(LCDetail);
}

// Starting the set with this master's name keeps a summon chain that leads back here from walking
// it again. The name must therefore have the form AssetNameOf gives.
std::vector<state::WeaponKind> MonsterMaster::OtherWeaponKinds() const {
    std::vector<state::WeaponKind> kinds;
    std::set<std::string> visited{name};
    AddOwnKinds(*this, visited, kinds);
    return kinds;
}

// Gives an empty string without a valid reference or when nothing is kept after the load; the next
// call then tries again.
engine::Task<std::string> MonsterMaster::GetBattleData() {
    if (!_battleDataMaster && battleMasterReference.RuntimeKeyIsValid()) {
        auto loaded = co_await ResourceMaster::Create<MonsterDataMaster>(battleMasterReference);
        if (_battleDataMaster && loaded) {
            // Another caller's load finished first: keep one hold only.
            loaded->DestroyAddressableAssets();
        } else {
            _battleDataMaster = std::move(loaded);
        }
    }
    co_return _battleDataMaster ? _battleDataMaster->monsterCoreAnimationData : std::string();
}

void MonsterMaster::DestroyBattleData() {
    if (_battleDataMaster && _battleDataMaster->DestroyAddressableAssets()) {
        _battleDataMaster.reset();
    }
}

engine::Task<> MonsterMaster::Debug() {
    if (debugDataChecked) {
        co_return;
    }
    // Set before the await so that a second call made meanwhile returns at once.
    debugDataChecked = true;
    // Holds this master, when a shared pointer owns it, until the coroutine ends, because members
    // are still used after the await.
    const auto keepAlive = weak_from_this().lock();
    const auto alert = [](const std::string& text) { services::ShowAlert(text); };
    const std::string displayName = GetName();
    if (displayName.empty()) {
        alert("[" + name + "]の名前がありません。");
        co_return;
    }
    const std::string head = "[" + name + "]" + displayName;
    // A very short text counts as missing: a count of 9 is reported, 10 passes.
    if (CharacterCount(GetDetail()) < 10) {
        alert(head + "の説明がありません。");
        co_return;
    }
    if (faceSprite.empty()) {
        alert(head + "の画像がありません。");
        co_return;
    }
    const std::string battleData = co_await GetBattleData();
    if (battleData.empty()) {
        alert(head + "の戦闘データがありません。");
    }
    DestroyBattleData();
}

std::string MonsterMaster::NameString() const {
    return "名前 - " + GetName();
}

std::string MonsterMaster::_detailString() const {
    const std::string detail = GetDetail();
    return detail.empty() ? "説明" : StringExtenstions::Prefix(detail, 20);
}

// Growth damage over the base timing, since growth has no timing of its own: it shows the gain in
// damage per second, not the total.
std::string MonsterMaster::_abilityName() const {
    return DamagePerSecondLabel(growAbility.damage, ability.attackSpeed, ability.attackAfterWaitTime);
}

// Set cost, unitCount and isFly first, as the results are not updated when these change.
// Multiplying before dividing keeps the rounding loss small: cost 3 and 2 units at 217 per cost
// give 651 / 2 = 325 hit points per unit.
void MonsterMaster::ApplyGenerator(int attackRange, int searchRange, int hpPerCost, int hpGrowPerCost,
                                   int damagePerCost, int damageGrowBonus) {
    // A unit count below 1 would divide by zero; such a master places one unit's worth.
    const int units = std::max(unitCount, 1);
    ability.attackRange = attackRange;
    ability.searchRange = searchRange;
    ability.hp = cost * hpPerCost / units;
    growAbility.hp = cost * hpGrowPerCost / units;
    ability.damage = cost * damagePerCost / units;
    // The bonus is added after the division, so each unit gets it whole: cost 3, 2 units and bonus
    // 3 give 1 + 3 = 4.
    growAbility.damage = cost / units + damageGrowBonus;
    if (isFly) {
        ability.hp -= ability.hp / 10;
        growAbility.hp -= ability.hp / 10;
    }
}

// A single ground unit of cost 4 gets 868 hit points and 108 damage.
void MonsterMaster::CreateFighter() {
    ApplyGenerator(4, 5, 217, 20, 27, 3);
}

// Tougher but weaker per cost than a fighter: a single ground unit of cost 4 gets 1524 hit points
// and 64 damage. The target field keeps its value.
void MonsterMaster::CreateAttackBuilding() {
    ApplyGenerator(3, 4, 381, 38, 16, 2);
}

// Trades hit points for reach: a single ground unit of cost 4 gets 320 hit points and 92 damage.
// isRange keeps its value.
void MonsterMaster::CreateArcher() {
    ApplyGenerator(32, 7, 80, 7, 23, 2);
}

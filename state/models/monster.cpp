/*
 * Gives a monster card its behaviour: stats grown from its master, level-ups paid in cards, a
 * battle count, shared weapon loading, display rows and the card orders. Model binds the master
 * and passes it to AfterLoadWithInit, which keeps a typed pointer; the stat and rarity getters
 * read through BoundMaster and throw until that has happened. Level, card count and battle count
 * belong to the monster itself, while base values and growth come from the master. Weapons live in
 * a record shared with the running load, so the load can finish after the monster has let go.
 */
#include "state/models/monster.h"

#include "engine/assets.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/shared_completion.h"
#include "state/config/player_prefs_keys.h"
#include "state/config/settings.h"
#include "state/masters/monster_master.h"
#include "state/masters/resource_master.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/weapon.h"
#include "state/text/localization.h"
#include "state/text/localize_master.h"
#include "state/util/clamp_to_int.h"
#include "state/util/list_extension.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Serves both ToString and ChangeSortType: the order here is the order in which the player steps
// through the sort types, and a type left out could not be reached that way.
constexpr std::array<engine::EnumName<Monster::SortType>, 5> SortTypeNames = {{
    {Monster::SortType::Level, "Level"},
    {Monster::SortType::Rare, "Rare"},
    {Monster::SortType::ReverseRare, "ReverseRare"},
    {Monster::SortType::Magic, "Magic"},
    {Monster::SortType::Created, "Created"},
}};

// The one range for levels, 1 to the maximum, used for setting a level, for stats and for card
// needs. A level of 0 or below counts as 1.
int ClampLevel(int level) {
    return std::clamp(level, 1, Settings::MaxMonsterLevel);
}

// "9" tenths shows as "0.9".
std::string TenthsText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// A stat by the growth rule from the master's base and growth fields; level 0 is the monster's own.
int StatAt(const MonsterMaster& master, int MonsterMaster::Ability::*base,
           int MonsterMaster::GrowAbility::*grow, int atLevel, int ownLevel) {
    // The 0 is replaced before GrowthValue clamps the level; otherwise it would come out as level
    // 1.
    return Monster::GrowthValue(master.ability.*base, master.growAbility.*grow,
                                atLevel == 0 ? ownLevel : atLevel);
}

// What the next level adds to a stat; 0 at the top level.
int NextLevelGain(const Monster& monster, int (Monster::*stat)(int) const) {
    if (monster.IsMaxLevel()) {
        return 0;
    }
    // Subtracts in 64 bits, since the difference of two int stats may not fit an int. With base
    // 100 and growth 10, going from level 3 to 4 gives 139 - 124 = 15.
    return ClampToInt(std::int64_t{(monster.*stat)(monster.level + 1)} - (monster.*stat)(monster.level));
}

// What the card orders compare; a monster without a master sorts as a Normal card of cost 0.
struct SortKeys {
    int level;
    int rare;
    int cost;
    engine::DateTime createdAt;

    // The master is tested first because GetRare and Cost throw without one, which would break off
    // a whole sort.
    explicit SortKeys(const Monster& monster)
        : level(monster.Level()), rare(monster.Master() ? static_cast<int>(monster.GetRare()) : 0),
          cost(monster.Master() ? monster.Cost() : 0), createdAt(monster.createdAt) {}
};

// a before b when its key is smaller (up) or larger (down); nullopt when the key ties.
std::optional<bool> Up(int a, int b) {
    return a == b ? std::nullopt : std::optional<bool>(a < b);
}
std::optional<bool> Down(int a, int b) {
    return a == b ? std::nullopt : std::optional<bool>(a > b);
}
std::optional<bool> OlderFirst(engine::DateTime a, engine::DateTime b) {
    const auto order = engine::CompareInstants(a, b);
    return order == 0 ? std::nullopt : std::optional<bool>(order < 0);
}

// The first key that does not tie decides; all tied is "not before".
bool Lexicographic(std::initializer_list<std::optional<bool>> keys) {
    for (const auto& key : keys) {
        if (key) {
            return *key;
        }
    }
    // Sorting needs this false: an element must not come before itself or before its equal.
    return false;
}

} // namespace

std::string_view ToString(Monster::SortType sortType) {
    return engine::NameOf(SortTypeNames, sortType);
}

// Answers the master's name, not the stored name field; nullopt while no master is bound.
std::optional<std::string> Monster::GetName() const {
    if (!monsterMaster_) {
        return std::nullopt;
    }
    return monsterMaster_->GetName();
}

std::optional<std::string> Monster::GetDetail() const {
    if (!monsterMaster_) {
        return std::nullopt;
    }
    return monsterMaster_->GetDetail();
}

void Monster::AfterLoadWithInit(const std::shared_ptr<IResourceMaster>& master) {
    // A master of another kind casts to null, and the monster then behaves as if it had none.
    monsterMaster_ = std::dynamic_pointer_cast<MonsterMaster>(master);
}

engine::Task<std::shared_ptr<IResourceMaster>> Monster::MasterLoad() {
    // MasterLoadWithPool calls this only when the address is neither in the pool nor already being
    // loaded.
    co_return co_await ResourceMaster::Create<MonsterMaster>(assetName.value_or(""));
}

void Monster::BeforeDestroyAddressableAssets() {
    // The typed pointer is a second owner of the master; kept, it would hold the master alive
    // after Model lets go.
    monsterMaster_.reset();
}

// Binds the given master directly, without the pool or a wait, so the monster has its stats as
// soon as this returns.
std::shared_ptr<Monster> Monster::Create(std::shared_ptr<MonsterMaster> monsterMaster) {
    if (monsterMaster == nullptr) {
        throw std::invalid_argument("Monster::Create needs a monster master");
    }
    auto monster = std::make_shared<Monster>();
    monster->SetMasterNoSync(std::move(monsterMaster));
    return monster;
}

bool Monster::IsKnownMasterName(std::string_view name) {
    // The name becomes part of an asset path, so only ASCII letters, digits and underscores pass;
    // a slash or dot could point to another folder. The path has the same form as in
    // Model::CreateAssetName, and the asset lookup is not reached for a name that fails the test.
    const bool plain = !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    return plain && engine::GetAssets().Contains("Assets/Model/" + std::string(ClassName) + "/" +
                                                 std::string(name) + ".asset");
}

// An unknown name or a failed load gives null and a warning, so one bad card does not stop a list
// of them; callers must test for null. Cancellation is passed on.
engine::Task<std::shared_ptr<Monster>> Monster::Create(std::string name) {
    if (!IsKnownMasterName(name)) {
        engine::LogWarning("No monster master named \"" + name + "\"; the card is left out.");
        co_return nullptr;
    }
    auto monster = std::make_shared<Monster>();
    try {
        co_await monster->SetMaster(name);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        engine::LogWarning("Monster master \"" + name + "\" could not be loaded: " + error.what());
        co_return nullptr;
    }
    co_return monster;
}

const MonsterMaster& Monster::BoundMaster() const {
    if (!monsterMaster_) {
        throw std::logic_error("monster " + assetName.value_or("") + " has no master bound");
    }
    return *monsterMaster_;
}

// Adds growth per level plus a part that rises with the square of the steps. Base 100, growth 10,
// level 4: 3 steps, linear 30, extra 30 * 3 / 10 = 9, so 139. It multiplies before dividing to
// lose only the last fraction, and works in 64 bits so that large growth values are clamped at the
// end instead of overflowing.
int Monster::GrowthValue(int base, int grow, int atLevel) {
    const std::int64_t steps = ClampLevel(atLevel) - 1;
    const std::int64_t linear = static_cast<std::int64_t>(grow) * steps;
    return ClampToInt(base + linear + linear * steps / 10);
}

int Monster::HP(int atLevel) const {
    // The four stats differ only in the pair of master fields they name; base and growth must
    // belong to the same stat.
    return StatAt(BoundMaster(), &MonsterMaster::Ability::hp, &MonsterMaster::GrowAbility::hp, atLevel,
                  level);
}

int Monster::Damage(int atLevel) const {
    return StatAt(BoundMaster(), &MonsterMaster::Ability::damage, &MonsterMaster::GrowAbility::damage,
                  atLevel, level);
}

int Monster::DeathBombDamage(int atLevel) const {
    return StatAt(BoundMaster(), &MonsterMaster::Ability::deathDamage,
                  &MonsterMaster::GrowAbility::deathDamage, atLevel, level);
}

int Monster::DeathRuptureDamage(int atLevel) const {
    return StatAt(BoundMaster(), &MonsterMaster::Ability::deathRuptureDamage,
                  &MonsterMaster::GrowAbility::deathRuptureDamage, atLevel, level);
}

int Monster::GrowHP() const {
    return NextLevelGain(*this, &Monster::HP);
}

int Monster::GrowDamage() const {
    return NextLevelGain(*this, &Monster::Damage);
}

int Monster::GrowDeathBombDamage() const {
    return NextLevelGain(*this, &Monster::DeathBombDamage);
}

int Monster::GrowDeathRuptureDamage() const {
    return NextLevelGain(*this, &Monster::DeathRuptureDamage);
}

// This and the getters below read the master as it is: their values do not grow with the level.
int Monster::AttackSpeed() const {
    return BoundMaster().ability.attackSpeed;
}
int Monster::AfterAttackWaitTime() const {
    return BoundMaster().ability.attackAfterWaitTime;
}
int Monster::AttackRange() const {
    return BoundMaster().ability.attackRange;
}
int Monster::AttackPenetratingRange() const {
    return BoundMaster().ability.attackPenetratingRange;
}
int Monster::MoveSpeed() const {
    return BoundMaster().ability.moveSpeed;
}
int Monster::SearchRange() const {
    return BoundMaster().ability.searchRange;
}
int Monster::Cost() const {
    return BoundMaster().cost;
}
Monster::Rare Monster::GetRare() const {
    return BoundMaster().rare;
}
int Monster::UnitCount() const {
    return BoundMaster().unitCount;
}
bool Monster::IsRange() const {
    return BoundMaster().isRange;
}
bool Monster::IsFly() const {
    return BoundMaster().isFly;
}
bool Monster::SelfDestruct() const {
    return BoundMaster().selfDestruct;
}
bool Monster::isUseDash() const {
    return BoundMaster().isUseDash;
}
Monster::Target Monster::AttackTarget() const {
    return BoundMaster().target;
}
std::shared_ptr<MonsterMaster> Monster::SummonMonster() const {
    return BoundMaster().summonMonster.Get();
}
int Monster::SummonMonsterCount() const {
    return BoundMaster().summonCount;
}
std::shared_ptr<MonsterMaster> Monster::DeathSummonMonster() const {
    return BoundMaster().deathSummonMonster.Get();
}
int Monster::DeathSummonMonsterCount() const {
    return BoundMaster().deathSummonCount;
}
std::string Monster::FaceSprite() const {
    return BoundMaster().faceSprite;
}

void Monster::SetLevel(int value) {
    // Does not mark the monster dirty, unlike LevelUp; a caller that wants the level stored has to
    // call Save.
    level = ClampLevel(value);
}

bool Monster::IsMaxLevel() const {
    return level >= Settings::MaxMonsterLevel;
}

int Monster::NeedNextCardCount(Rare rare, int atLevel) {
    const int l = ClampLevel(atLevel);
    // Stays in force only for a rarity outside the three cases.
    int need = l;
    switch (rare) {
    case Rare::Normal:
        // Levels 1, 2 and 3 give 1, 5 and 9; the first is raised to 2 below.
        need = 4 * l - 3;
        break;
    case Rare::Rare:
        // Levels 1, 2 and 3 give 1, 4 and 7; the first is raised to 2 below.
        need = 3 * l - 2;
        break;
    case Rare::SuperRare:
        // Integer division makes the need rise once every three levels: 2 for levels 1 to 3, then
        // 3 for levels 4 to 6.
        need = (l + 5) / 3;
        break;
    }
    // Sets the minimum of 2 cards for a level-up.
    return need < 3 ? 2 : need;
}

int Monster::NeedNextCardCount() const {
    return NeedNextCardCount(GetRare(), level);
}

bool Monster::IsLevelUp() const {
    return !IsMaxLevel() && count >= NeedNextCardCount();
}

void Monster::LevelUp() {
    if (!IsLevelUp()) {
        return;
    }
    // Paid before the level rises, because the need depends on the level: a Normal card at level 1
    // with 3 cards pays 2 and keeps 1. The other way round it would be charged the 5 of level 2.
    count -= NeedNextCardCount();
    ++level;
    Save();
}

void Monster::AddCount(int cards) {
    // Cards of a monster at the top level are dropped.
    if (IsMaxLevel()) {
        return;
    }
    // Adds in 64 bits and clamps, so a huge count cannot overflow.
    count = ClampToInt(std::int64_t{count} + cards);
    // Raises one level at most; cards beyond its price stay in count. A Normal card at level 1
    // with no cards that gets 10 ends at level 2 with 8.
    LevelUp();
    // LevelUp marks the monster only when it raises the level, and the new count must be stored
    // either way.
    Save();
}

// The share of the next level's cards, held within 0 to 1: 2 cards of 5 give 0.4. At the top level
// it is 1 without asking the master.
float Monster::NextLevelCountRate() const {
    if (IsMaxLevel()) {
        return 1.0f;
    }
    const int need = NeedNextCardCount();
    if (count >= need) {
        return 1.0f;
    }
    if (count < 1) {
        return 0.0f;
    }
    return static_cast<float>(count) / static_cast<float>(need);
}

int Monster::CastleExp(Rare rare) {
    switch (rare) {
    case Rare::Normal:
        return 4;
    case Rare::Rare:
        return 8;
    case Rare::SuperRare:
        return 20;
    }
    // Reached only by a rarity value outside the enum.
    return 1;
}

int Monster::CastleExp() const {
    return CastleExp(GetRare());
}

bool Monster::IsEqual(const MonsterMaster& monsterMaster) const {
    // Compares names, not pointers, since a master bound at hand and one from the pool may be
    // separate objects.
    return monsterMaster_ != nullptr && monsterMaster_->name == monsterMaster.name;
}

bool Monster::IsSameKind(const MonsterMaster& monsterMaster) const {
    if (monsterMaster_ != nullptr) {
        return monsterMaster_->name == monsterMaster.name;
    }
    // Before the master is bound the saved address still tells the kind, so this also works where
    // IsEqual answers false.
    return assetName.has_value() && *assetName == CreateAssetName(monsterMaster);
}

bool Monster::IsEqual(const Monster& monster) const {
    const auto nameOf = [](const Monster& m) {
        return m.monsterMaster_ ? std::optional<std::string>(m.monsterMaster_->name) : std::nullopt;
    };
    // Two monsters without a master compare equal here, as both names are nullopt.
    return nameOf(*this) == nameOf(monster);
}

void Monster::GoBattle(GameData& game) {
    const auto deck = game.CurrentDeck();
    // A monster in the current deck gains one, one outside it loses one. At the limit in its
    // direction it returns early and is not marked dirty.
    if (deck != nullptr && deck->IsJoinMonster(*this)) {
        if (battleCount >= MaxBattleCount) {
            return;
        }
        ++battleCount;
    } else {
        if (battleCount <= 0) {
            return;
        }
        --battleCount;
    }
    // Matters when lowering a stored count above the limit: from MaxBattleCount + 3 it goes
    // straight to MaxBattleCount.
    battleCount = std::min(battleCount, MaxBattleCount);
    Save();
}

// Raises the battle count by one without looking at the deck, up to the same limit as GoBattle.
void Monster::UseCard() {
    if (battleCount >= MaxBattleCount) {
        return;
    }
    battleCount = std::min(battleCount + 1, MaxBattleCount);
    Save();
}

namespace state {

// The weapons of one monster, loaded once for every unit that asks.
struct WeaponLoad {
    engine::SharedCompletion<std::shared_ptr<::Weapon>> done;
    std::shared_ptr<::Weapon> weapon;
    std::shared_ptr<::Weapon> subWeapon;
    // Set by ReleaseWeapon and read by LoadWeapons once its loads have ended; it tells the load
    // that nobody owns the result.
    bool released = false;
};

} // namespace state

namespace {

// Weapon and SubWeapon return references, so their "none" must be an object that outlives the
// call.
const std::shared_ptr<::Weapon> NoWeapon;

// Empties each pointer it releases, so a second call on the same record does nothing. That lets
// ReleaseWeapon and a late LoadWeapons both use it.
void LetGoOfWeapons(state::WeaponLoad& load) {
    for (auto* held : {&load.weapon, &load.subWeapon}) {
        if (*held) {
            (*held)->DestroyAddressableAssets();
            held->reset();
        }
    }
}

// Holds only the load's own record, so it may outlive the monster. A weapon that arrives after the
// release is let go of at once.
engine::Task<> LoadWeapons(std::shared_ptr<state::WeaponLoad> load, std::string mainKind,
                           std::optional<std::string> subKind) {
    std::exception_ptr error;
    try {
        load->weapon = co_await Weapon::Create(std::move(mainKind));
        if (subKind) {
            load->subWeapon = co_await Weapon::Create(std::move(*subKind));
        }
    } catch (...) {
        // Caught so that the release check below still runs and the waiting callers get the error.
        // If only the second weapon fails, the first stays in the record although GetWeapon
        // throws.
        error = std::current_exception();
    }
    if (load->released) {
        LetGoOfWeapons(*load);
    }
    if (error) {
        load->done.SetError(error);
    } else {
        // After a release the pointer is already empty, so callers still waiting receive null.
        load->done.SetResult(load->weapon);
    }
}

} // namespace

// The first call starts the load and later ones wait on the same record, until ReleaseWeapon drops
// it and the next call starts afresh. The answer is the main weapon; the second one is read
// through SubWeapon.
engine::Task<std::shared_ptr<::Weapon>> Monster::GetWeapon() {
    if (!weapons_) {
        // Fetched before the record is made: if this throws, no record is left behind for later
        // calls to wait on without a load.
        const auto& master = BoundMaster();
        weapons_ = std::make_shared<state::WeaponLoad>();
        std::optional<std::string> subKind;
        if (master.subWeaponKind != Weapon::Kind::None) {
            subKind.emplace(ToString(master.subWeaponKind));
        }
        LoadWeapons(weapons_, std::string(ToString(master.weaponKind)), std::move(subKind)).Forget();
    }
    // A copy of its own, because ReleaseWeapon may reset weapons_ during the wait.
    const std::shared_ptr<state::WeaponLoad> load = weapons_;
    co_return co_await load->done.Wait();
}

const std::shared_ptr<::Weapon>& Monster::Weapon() const {
    // Null until the main weapon has arrived; this does not start a load.
    return weapons_ ? weapons_->weapon : NoWeapon;
}

const std::shared_ptr<::Weapon>& Monster::SubWeapon() const {
    return weapons_ ? weapons_->subWeapon : NoWeapon;
}

void Monster::ReleaseWeapon() {
    if (!weapons_) {
        return;
    }
    // Set before the record is dropped, since a load still running sees only the record and must
    // find the flag there.
    weapons_->released = true;
    LetGoOfWeapons(*weapons_);
    weapons_.reset();
}

// Builds the rows in a fixed order, each with its value and what the next level adds, 0 where the
// stat does not grow. Rows for death effects, the wait after an attack and the unit count appear
// only when they apply.
std::vector<ParamData> Monster::ParamDatas() const {
    using Kind = ParamData::Kind;
    constexpr auto Normal = ParamData::TextColor::Normal;
    const auto& master = BoundMaster();
    const auto& ability = master.ability;
    std::vector<ParamData> rows;
    rows.emplace_back(master.isRange ? Kind::RangeDamage : Kind::Damage, Damage(), GrowDamage(), Normal);
    if (ability.IsUseDeathBomb()) {
        rows.emplace_back(Kind::DeathBombDamage, DeathBombDamage(), GrowDeathBombDamage(), Normal);
    }
    if (ability.IsUseDeathRupture()) {
        rows.emplace_back(Kind::DeathRupture, DeathRuptureDamage(), GrowDeathRuptureDamage(), Normal);
    }
    rows.emplace_back(Kind::HP, HP(), GrowHP(), Normal);
    // Attack times are stored in tenths: 15 shows as "1.5".
    rows.emplace_back(Kind::AttackSpeed, TenthsText(ability.attackSpeed), 0, Normal);
    if (ability.attackAfterWaitTime > 0) {
        rows.emplace_back(Kind::AfterAttackWaitTime, TenthsText(ability.attackAfterWaitTime), 0, Normal);
    }
    // The text key is made from the enum's name, so renaming a target also means renaming its
    // entry in the text table.
    rows.emplace_back(Kind::Target,
                      LocalizeMaster::Equip().Get("Target" + std::string(ToString(master.target))), 0,
                      Normal);
    rows.emplace_back(Kind::MoveSpeed, ability.moveSpeed, 0, Normal);
    rows.emplace_back(Kind::Range, ability.attackRange, 0, Normal);
    if (master.unitCount > 1) {
        rows.emplace_back(Kind::UnitCount, master.unitCount, 0, Normal);
    }
    return rows;
}

Monster::SortType Monster::GetSortType() {
    // Level is the default when nothing is stored. The stored number is cast without a range
    // check; Before has a last return for values outside the enum.
    return static_cast<SortType>(engine::GetPreferences().GetInt(ToString(PlayerPrefsKeys::CardSortType),
                                                                 static_cast<int>(SortType::Level)));
}

void Monster::ChangeSortType() {
    std::vector<SortType> members;
    for (const auto& [value, memberName] : SortTypeNames) {
        members.push_back(value);
    }
    const SortType next = ListExtension::GetNext(members, GetSortType());
    engine::GetPreferences().SetInt(ToString(PlayerPrefsKeys::CardSortType), static_cast<int>(next));
}

// Compares key by key, and a later key counts only when the earlier ones tie. Under Magic a card
// of cost 2 comes before one of cost 3 whatever their levels; at equal cost the higher rarity goes
// first.
bool Monster::Before(SortType sortType, const Monster& a, const Monster& b) {
    const SortKeys x(a);
    const SortKeys y(b);
    switch (sortType) {
    case SortType::Level:
        return Lexicographic({Down(x.level, y.level), Down(x.rare, y.rare), Up(x.cost, y.cost),
                              OlderFirst(x.createdAt, y.createdAt)});
    case SortType::Rare:
        return Lexicographic({Down(x.rare, y.rare), Down(x.level, y.level), Up(x.cost, y.cost),
                              OlderFirst(x.createdAt, y.createdAt)});
    case SortType::ReverseRare:
        return Lexicographic({Up(x.rare, y.rare), Down(x.level, y.level), Up(x.cost, y.cost),
                              OlderFirst(x.createdAt, y.createdAt)});
    case SortType::Magic:
        return Lexicographic({Up(x.cost, y.cost), Down(x.rare, y.rare), Down(x.level, y.level),
                              OlderFirst(x.createdAt, y.createdAt)});
    case SortType::Created:
        // Ties of creation time go by rarity and level alone: also comparing cost only for some
        // pairs would break transitivity.
        return Lexicographic(
            {OlderFirst(x.createdAt, y.createdAt), Down(x.rare, y.rare), Down(x.level, y.level)});
    }
    // An unknown sort type still yields a valid order, by level alone.
    return Lexicographic({Down(x.level, y.level)});
}

void Monster::Sort(std::vector<std::shared_ptr<Monster>>& monsters) {
    if (monsters.size() < 2) {
        return;
    }
    // Read once, so one sort compares by one rule throughout and does not query the preferences
    // for each pair.
    const SortType sortType = GetSortType();
    // Stable, so monsters that tie on all keys keep their places from one sort to the next. The
    // list must not hold null pointers, as the comparison dereferences both sides.
    std::ranges::stable_sort(monsters,
                             [sortType](const auto& a, const auto& b) { return Before(sortType, *a, *b); });
}

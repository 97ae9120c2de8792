/*
 * Covers the life of a monster card: stats that grow with level, duplicates that are spent on
 * level-ups, the battle counter, creation, saving, its weapons and the rows shown for its
 * parameters. Several tests write the level and count fields directly to reach a state, then drive
 * it through the methods. Changes are followed through the dirty mark, which is cleared first so
 * that only the call under test can set it. Loading runs through tasks that must be finished
 * before their result is read, and the pool of masters and the open asset handles show whether
 * every hold was given back.
 */
#include "state/masters/monster_master.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"
#include "state/persist/storage_manager.h"
#include "tests/state/build_mode.h"
#include "tests/state/masters/monster_content_fixture.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

std::shared_ptr<MonsterMaster> MakeMaster(std::string name, Monster::Rare rare = Monster::Rare::Normal,
                                          int cost = 3) {
    auto master = std::make_shared<MonsterMaster>();
    master->name = std::move(name);
    master->rare = rare;
    master->cost = cost;
    return master;
}

// Writes the fields directly, past the clamping of SetLevel and the levelling of AddCount, so a
// test can start from any level and count.
std::shared_ptr<Monster> MakeMonster(Monster::Rare rare, int level, int count) {
    auto monster = Monster::Create(MakeMaster("Goblin", rare));
    monster->level = level;
    monster->count = count;
    return monster;
}

TEST(MonsterGrowthTest, GrowthRuleTruncatesTowardZeroAndSaturates) {
    struct Case {
        int base, grow, level, expected;
    };
    // With n = level - 1, the unclamped rows fit base + grow * n + grow * n * n / 10, the division
    // dropping its fraction. For {100, 50, 3} n is 2: 100 + 100 + 200 / 10 = 220. For {50, 8, 18}
    // n is 17: 50 + 136 + 2312 / 10 = 417, the .2 being lost.
    const Case cases[] = {
        {100, 50, 1, 100},
        {100, 50, 2, 155},
        {100, 50, 3, 220},
        {100, 50, 17, 2180},
        {100, 50, 18, 2395},
        {50, 8, 18, 417},
        // -12 and -48 / 10 = -4, not -5.
        {100, -3, 5, 84},
        {0, -7, 18, -119 + -2023 / 10},
        // Levels from other players are clamped to 1-18.
        {100, 50, 0, 100},
        {100, 50, -4, 100},
        {100, 50, 99, 2395},
        // 64-bit arithmetic, clamped to the int range.
        {IntMax, IntMax, 18, IntMax},
        {IntMin, -IntMax, 18, IntMin},
        {1, 200'000'000, 18, IntMax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Monster::GrowthValue(c.base, c.grow, c.level), c.expected)
            << "base " << c.base << " grow " << c.grow << " level " << c.level;
    }
}

TEST(MonsterGrowthTest, StatsReadTheMasterAtTheOwnOrAGivenLevel) {
    auto master = MakeMaster("Goblin");
    master->ability.deathDamage = 30;
    master->growAbility.deathDamage = -3;
    master->ability.deathRuptureDamage = 10;
    master->growAbility.deathRuptureDamage = 4;
    auto monster = Monster::Create(master);
    monster->SetLevel(17);
    // HP and damage are left at the master's defaults, which act as base 100 with growth 50 and
    // base 50 with growth 8.
    EXPECT_EQ(monster->HP(), 2180);
    EXPECT_EQ(monster->HP(2), 155);
    EXPECT_EQ(monster->Damage(18), 417);
    // A Grow method gives the step from the own level to the next, here 2395 - 2180 = 215. With a
    // negative growth the step is negative: the death bomb goes from -94 at level 17 to -107 at
    // level 18, so -13.
    EXPECT_EQ(monster->GrowHP(), 215);
    EXPECT_EQ(monster->DeathBombDamage(5), 14);
    EXPECT_EQ(monster->GrowDeathBombDamage(),
              Monster::GrowthValue(30, -3, 18) - Monster::GrowthValue(30, -3, 17));
    EXPECT_EQ(monster->GrowDeathRuptureDamage(),
              Monster::GrowthValue(10, 4, 18) - Monster::GrowthValue(10, 4, 17));
    monster->SetLevel(18);
    // Level 18 has no next level, so each step is 0 and not a difference to a clamped or imagined
    // level 19.
    EXPECT_EQ(monster->GrowHP(), 0);
    EXPECT_EQ(monster->GrowDamage(), 0);
    EXPECT_EQ(monster->GrowDeathBombDamage(), 0);
    EXPECT_EQ(monster->GrowDeathRuptureDamage(), 0);
}

TEST(MonsterCardsTest, CardsNeededByRarityAndLevel) {
    const int levels[] = {1, 2, 3, 4, 10, 17};
    struct Row {
        Monster::Rare rare;
        int needs[6];
    };
    // From level 2 on, the Normal row fits 4 * level - 3 and the Rare row 3 * level - 2, which
    // would both give 1 at level 1, where 2 is needed. An unknown rarity needs as many cards as
    // its level, again no fewer than 2.
    const Row rows[] = {
        {Monster::Rare::Normal, {2, 5, 9, 13, 37, 65}},
        {Monster::Rare::Rare, {2, 4, 7, 10, 28, 49}},
        {Monster::Rare::SuperRare, {2, 2, 2, 3, 5, 7}},
        {static_cast<Monster::Rare>(7), {2, 2, 3, 4, 10, 17}},
    };
    for (const auto& row : rows) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Monster::NeedNextCardCount(row.rare, levels[i]), row.needs[i])
                << "rarity " << static_cast<int>(row.rare) << " level " << levels[i];
        }
    }
}

TEST(MonsterCardsTest, CastleExperienceByRarity) {
    EXPECT_EQ(Monster::CastleExp(Monster::Rare::Normal), 4);
    EXPECT_EQ(Monster::CastleExp(Monster::Rare::Rare), 8);
    EXPECT_EQ(Monster::CastleExp(Monster::Rare::SuperRare), 20);
    // A rarity outside the named ones still earns 1, so the result is never 0 for it.
    EXPECT_EQ(Monster::CastleExp(static_cast<Monster::Rare>(5)), 1);
    EXPECT_EQ(MakeMonster(Monster::Rare::Rare, 3, 0)->CastleExp(), 8);
}

class MonsterLevelUpTest : public MonsterContentTest {};

TEST_F(MonsterLevelUpTest, DuplicatesRaiseAtMostOneLevelPerCall) {
    // Level 1 needs 2 cards: 1 + 1 = 2 reaches that exactly, and the cards spent leave a count of
    // 0.
    auto normal = MakeMonster(Monster::Rare::Normal, 1, 1);
    normal->AddCount(1);
    EXPECT_EQ(normal->Level(), 2);
    EXPECT_EQ(normal->Count(), 0);
    EXPECT_FLOAT_EQ(normal->NextLevelCountRate(), 0.0f);

    auto rare = MakeMonster(Monster::Rare::Rare, 1, 1);
    // 1 + 10 = 11 cards, less the 2 needed at level 1, leaves 9. Level 2 needs only 4, so another
    // level is due at once, but it waits for a separate LevelUp call, which takes 9 - 4 = 5 into
    // level 3, where 7 are needed.
    rare->AddCount(10);
    EXPECT_EQ(rare->Level(), 2);
    EXPECT_EQ(rare->Count(), 9);
    EXPECT_TRUE(rare->IsLevelUp());
    EXPECT_FLOAT_EQ(rare->NextLevelCountRate(), 1.0f) << "a surplus shows a full gauge";
    rare->LevelUp();
    EXPECT_EQ(rare->Level(), 3);
    EXPECT_EQ(rare->Count(), 5);
    EXPECT_FLOAT_EQ(rare->NextLevelCountRate(), 5.0f / 7.0f);

    // Clearing the mark first proves that a LevelUp without enough cards changes nothing that
    // would have to be saved.
    MarkClean(*rare);
    rare->LevelUp();
    EXPECT_EQ(rare->Level(), 3) << "not due";
    EXPECT_FALSE(rare->IsSave());

    auto saturated = MakeMonster(Monster::Rare::SuperRare, 17, IntMax - 1);
    saturated->AddCount(5);
    EXPECT_EQ(saturated->Level(), 18);
    // IntMax - 1 + 5 stops at IntMax, and the 7 cards that a SuperRare needs at level 17 are then
    // taken off. A plain int sum would overflow, which is undefined behaviour.
    EXPECT_EQ(saturated->Count(), IntMax - 7) << "the sum saturates before the need is taken";
}

TEST_F(MonsterLevelUpTest, CardsAtTheTopLevelAreDroppedWithoutADirtyMark) {
    auto top = MakeMonster(Monster::Rare::Normal, 18, 3);
    MarkClean(*top);
    top->AddCount(50);
    EXPECT_EQ(top->Count(), 3);
    EXPECT_EQ(top->Level(), 18);
    EXPECT_FALSE(top->IsSave());
    EXPECT_TRUE(top->IsMaxLevel());
    EXPECT_FALSE(top->IsLevelUp());
    // No need exists at the top level, so the gauge reads full whatever the count is, here with 3
    // cards left.
    EXPECT_FLOAT_EQ(top->NextLevelCountRate(), 1.0f);
    top->LevelUp();
    EXPECT_EQ(top->Level(), 18);
}

TEST_F(MonsterLevelUpTest, SetLevelClampsLevelsFromOtherPlayers) {
    auto monster = MakeMonster(Monster::Rare::Normal, 1, 1);
    // The first pair spells out its type, which settles the element type for the bare braces after
    // it.
    for (const auto& [given, expected] :
         {std::pair{0, 1}, {-5, 1}, {7, 7}, {18, 18}, {19, 18}, {IntMax, 18}}) {
        monster->SetLevel(given);
        EXPECT_EQ(monster->Level(), expected) << given;
    }
}

class MonsterBattleCountTest : public MonsterContentTest {
protected:
    void SetUp() override {
        MonsterContentTest::SetUp();
        auto deck = std::make_shared<Deck>();
        game_.AddDeck(deck);
        game_.SetCurrentDeck(deck);
        // Both monsters are Goblins and so equal to IsEqual, yet only the first is put in the
        // deck. GoBattle must therefore tell the cards apart by more than their kind, or outside_
        // would count as a deck member.
        inDeck_ = MakeMonster(Monster::Rare::Normal, 1, 1);
        outside_ = MakeMonster(Monster::Rare::Normal, 1, 1);
        deck->AddMonster(*inDeck_);
    }
    GameData game_;
    std::shared_ptr<Monster> inDeck_;
    std::shared_ptr<Monster> outside_;
};

TEST_F(MonsterBattleCountTest, GoBattleRaisesDeckMonstersAndLowersTheOthersWithinBounds) {
    struct Case {
        bool inDeck;
        int before, after;
        bool dirty;
    };
    // The counter moves by one and stays within 0 and 40. At a bound nothing changes, so the card
    // must not be marked for saving: 40 in the deck and 0 outside it stay clean.
    const Case cases[] = {
        {true, 0, 1, true},  {true, 39, 40, true}, {true, 40, 40, false},
        {false, 5, 4, true}, {false, 1, 0, true},  {false, 0, 0, false},
    };
    for (const auto& c : cases) {
        auto& monster = c.inDeck ? *inDeck_ : *outside_;
        monster.battleCount = c.before;
        MarkClean(monster);
        monster.GoBattle(game_);
        EXPECT_EQ(monster.BattleCount(), c.after) << c.inDeck << " " << c.before;
        EXPECT_EQ(monster.IsSave(), c.dirty) << c.inDeck << " " << c.before;
    }
}

TEST_F(MonsterBattleCountTest, InAGameWithoutADeckEveryMonsterCountsAsOutsideTheDeck) {
    // Membership is judged by the game passed in: inDeck_ sits in the deck of game_, but
    // withoutDeck has no current deck, so its count falls from 3 to 2.
    GameData withoutDeck;
    inDeck_->battleCount = 3;
    inDeck_->GoBattle(withoutDeck);
    EXPECT_EQ(inDeck_->BattleCount(), 2);
}

// UseCard takes no game and raises the count even for a card outside the deck, with the same
// ceiling and the same silence at it as GoBattle.
TEST_F(MonsterBattleCountTest, UseCardCountsUpToForty) {
    outside_->battleCount = 39;
    outside_->UseCard();
    EXPECT_EQ(outside_->BattleCount(), 40);
    MarkClean(*outside_);
    outside_->UseCard();
    EXPECT_EQ(outside_->BattleCount(), 40);
    EXPECT_FALSE(outside_->IsSave());
}

class MonsterCreateTest : public MonsterContentTest {};

TEST_F(MonsterCreateTest, ANewMonsterIsALevelOneCardMarkedNewAndDirty) {
    auto monster = Monster::Create(MakeMaster("Goblin"));
    EXPECT_EQ(monster->Level(), 1);
    EXPECT_EQ(monster->Count(), 1);
    EXPECT_EQ(monster->BattleCount(), 0);
    EXPECT_TRUE(monster->newFlg);
    EXPECT_TRUE(monster->IsSave());
    EXPECT_TRUE(monster->IsCheckSaveId());
    EXPECT_EQ(monster->assetName, "Assets/Model/Monster/Goblin.asset");
    EXPECT_EQ(monster->createdAt.kind, engine::DateTimeKind::Utc);
    // A typed empty pointer selects the overload that takes a master. That overload throws for a
    // missing master, whereas creation by name yields a null monster for a name it refuses.
    EXPECT_THROW(Monster::Create(std::shared_ptr<MonsterMaster>()), std::invalid_argument);
}

TEST_F(MonsterCreateTest, ByNameOnlyMastersInTheCatalogueAreBound) {
    WriteMonster("Goblin", R"({"cost": 4, "rare": "Rare",
        "LCName": [{"language": "English", "title": "Goblin"}],
        "LCDetail": [{"language": "English", "message": "A small green thief."}]})");
    WriteMonster("Broken", R"({"cost": "four"})");
    // The asset exists under another folder, so a refusal of "Weapon/Sword" cannot be put down to
    // there being no such weapon file.
    content_.Write("Assets/Model/Weapon/Sword.asset", "{}");

    auto task = Monster::Create(std::string("Goblin"));
    Finish(task);
    const auto goblin = task.Get();
    ASSERT_NE(goblin, nullptr);
    EXPECT_EQ(goblin->Cost(), 4);
    EXPECT_EQ(goblin->GetRare(), Monster::Rare::Rare);
    EXPECT_EQ(goblin->GetName(), "Goblin");
    EXPECT_EQ(goblin->GetDetail(), "A small green thief.");
    EXPECT_EQ(Model::PooLResourceMasters.size(), 1u);

    // The names try an absent master, an empty name, a space, path steps, a suffix and a line
    // break. Broken differs from the rest: its asset is there, but its cost is text, so it fails
    // while loading and is logged with a message of its own.
    for (const std::string name :
         {"Orc", "", "Gob lin", "../Monster/Goblin", "Weapon/Sword", "Goblin.asset", "Goblin\n", "Broken"}) {
        auto refused = Monster::Create(name);
        Finish(refused);
        EXPECT_EQ(refused.Get(), nullptr) << name;
    }
    EXPECT_TRUE(log_.Contains("No monster master named \"../Monster/Goblin\""));
    EXPECT_TRUE(log_.Contains("Monster master \"Broken\" could not be loaded"));
    EXPECT_EQ(Model::PooLResourceMasters.size(), 1u) << "nothing refused enters the pool";
}

TEST_F(MonsterCreateTest, MonstersOfOneKindAreEqual) {
    auto a = Monster::Create(MakeMaster("Goblin"));
    auto b = Monster::Create(MakeMaster("Goblin"));
    auto c = Monster::Create(MakeMaster("Orc"));
    // Equality goes by the name of the bound master: the two Goblins hold separate master objects.
    // A monster without a master equals nothing it is compared with here, and asking it does not
    // throw.
    EXPECT_TRUE(a->IsEqual(*b));
    EXPECT_FALSE(a->IsEqual(*c));
    EXPECT_TRUE(a->IsEqual(*MakeMaster("Goblin")));
    Monster unbound;
    EXPECT_FALSE(unbound.IsEqual(*a));
    EXPECT_FALSE(unbound.IsEqual(*MakeMaster("Goblin")));
}

TEST_F(MonsterCreateTest, PersistedFieldsSurviveAWriteAndARead) {
    auto monster = Monster::Create(MakeMaster("Goblin"));
    // Each value differs from what a new monster starts with (level 1, count 1, battle count 0,
    // marked new), so a field that was not written or read back would show.
    monster->level = 7;
    monster->count = 12;
    monster->battleCount = 33;
    monster->newFlg = false;
    ASSERT_TRUE(monster->ForceSave(nullptr));

    Storage::StorageManager store;
    // The blank monster tells the store which type and which file to read; the data is checked on
    // the object that Load returns. The file is found by the id, so the blank needs the id of the
    // saved monster.
    Monster blank;
    blank.SetFileName(monster->GetId());
    const auto loaded = store.Load(&blank);
    ASSERT_NE(loaded, nullptr);
    const auto& read = dynamic_cast<const Monster&>(*loaded);
    EXPECT_EQ(read.level, 7);
    EXPECT_EQ(read.count, 12);
    EXPECT_EQ(read.battleCount, 33);
    EXPECT_FALSE(read.newFlg);
    EXPECT_EQ(read.assetName, monster->assetName);
    EXPECT_EQ(read.createdAt, monster->createdAt);
}

TEST_F(MonsterCreateTest, WeaponsAreCreatedOnceAndReleasedTogether) {
    WriteWeapon("Bow", R"({"damageTiming": 40})");
    WriteWeapon("Fire");
    auto master = MakeMaster("Archer");
    master->weaponKind = Weapon::Kind::Bow;
    master->subWeaponKind = Weapon::Kind::Fire;
    auto monster = Monster::Create(master);
    // Creating a monster loads no weapon. Weapon and SubWeapon only report what is held, and stay
    // null until a GetWeapon task has finished; that task loads both but returns the main one.
    EXPECT_EQ(monster->Weapon(), nullptr);

    auto first = monster->GetWeapon();
    Finish(first);
    const auto bow = first.Get();
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow, monster->Weapon());
    EXPECT_EQ(bow->GetKind(), Weapon::Kind::Bow);
    EXPECT_EQ(bow->DamageTiming(), 40);
    ASSERT_NE(monster->SubWeapon(), nullptr);
    EXPECT_EQ(monster->SubWeapon()->GetKind(), Weapon::Kind::Fire);
    auto again = monster->GetWeapon();
    Finish(again);
    EXPECT_EQ(again.Get(), monster->Weapon());
    // Two handles after two calls: one for each weapon, none added by the second call.
    EXPECT_EQ(content_.Assets().OpenHandles(), 2u);

    // One call lets go of both weapons, and with their last holders gone the masters leave the
    // pool as well.
    monster->ReleaseWeapon();
    EXPECT_EQ(monster->Weapon(), nullptr);
    EXPECT_EQ(monster->SubWeapon(), nullptr);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
    EXPECT_TRUE(Model::PooLResourceMasters.empty());
}

class MonsterWeaponLoadTest : public MonsterCreateTest {
protected:
    void SetUp() override {
        MonsterCreateTest::SetUp();
        WriteWeapon("Bow");
        WriteWeapon("Fire");
        auto master = MakeMaster("Archer");
        master->weaponKind = Weapon::Kind::Bow;
        master->subWeaponKind = Weapon::Kind::Fire;
        monster_ = Monster::Create(master);
    }
    std::shared_ptr<Monster> monster_;
};

// The units of one summon ask at once: one load, which every one of them waits for.
TEST_F(MonsterWeaponLoadTest, CallsWhileTheWeaponsLoadShareOneLoadAndOneHoldPerWeapon) {
    // Both calls come before any Finish, so the second one meets a load still under way. Starting
    // its own would create a second weapon per kind and raise retainCounter to 2, and a single
    // ReleaseWeapon could not bring that back to 0.
    auto first = monster_->GetWeapon();
    auto second = monster_->GetWeapon();
    Finish(first);
    Finish(second);
    EXPECT_EQ(first.Get(), monster_->Weapon());
    EXPECT_EQ(second.Get(), monster_->Weapon()) << "both units of one card share its weapon";
    ASSERT_EQ(Model::PooLResourceMasters.size(), 2u);
    for (const auto& master : Model::PooLResourceMasters) {
        EXPECT_EQ(master->retainCounter, 1) << master->name << ": one weapon holds it";
    }

    monster_->ReleaseWeapon();
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
    EXPECT_TRUE(Model::PooLResourceMasters.empty());
}

// A battle that ends while its weapons still load: what arrives later is let go of at once.
TEST_F(MonsterWeaponLoadTest, AReleaseWhileTheWeaponsLoadLeavesNoHoldBehind) {
    // Production goes first, so it starts without masters kept by the development pass. In the
    // second pass the same monster loads again: the two handles left open show that a release does
    // not block a later GetWeapon. The counters are 0 in both builds, so those handles belong to
    // kept masters, not to a weapon.
    for (const bool production : {true, false}) {
        const BuildMode mode(production);
        auto first = monster_->GetWeapon();
        auto second = monster_->GetWeapon();
        monster_->ReleaseWeapon();
        Finish(first);
        Finish(second);
        EXPECT_EQ(first.Get(), nullptr);
        EXPECT_EQ(second.Get(), nullptr);
        EXPECT_EQ(monster_->Weapon(), nullptr);
        EXPECT_EQ(monster_->SubWeapon(), nullptr);
        for (const auto& master : Model::PooLResourceMasters) {
            EXPECT_EQ(master->retainCounter, 0) << master->name << (production ? "" : " (development)");
        }
        EXPECT_EQ(content_.Assets().OpenHandles(), production ? 0u : 2u)
            << "a development build keeps its masters loaded";
    }
}

TEST_F(MonsterWeaponLoadTest, AWeaponThatCannotLoadFailsEveryCallerAndKeepsNoHold) {
    content_.Assets().InjectFailure("Assets/Model/Weapon/Fire.asset", true);
    auto first = monster_->GetWeapon();
    auto second = monster_->GetWeapon();
    Finish(first);
    Finish(second);
    // A failed task does not mean an unarmed monster: Bow has loaded and stays bound although both
    // callers get the error. ReleaseWeapon is therefore still needed after a failure, or the hold
    // on Bow would remain.
    EXPECT_THROW(first.Get(), std::runtime_error);
    EXPECT_THROW(second.Get(), std::runtime_error);
    ASSERT_NE(monster_->Weapon(), nullptr) << "the main weapon still arms the units";
    EXPECT_EQ(monster_->SubWeapon(), nullptr);
    monster_->ReleaseWeapon();
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
    EXPECT_TRUE(Model::PooLResourceMasters.empty());
}

class MonsterParamDataTest : public MonsterContentTest {
protected:
    void SetUp() override {
        MonsterContentTest::SetUp();
        content_.Write("Resources/Localize/Equip", R"({"oneLine": [
            {"key": "TargetGround", "LCValue": [{"language": "English", "title": "Ground"}]},
            {"key": "TargetBuilding", "LCValue": [{"language": "English", "title": "Buildings"}]}]})");
    }
};

struct Row {
    ParamData::Kind kind;
    std::string value;
    int grow;
};

// The size check returns from this helper before the loop can index past the shorter list. It ends
// only the helper, not the calling test.
void ExpectRows(const std::vector<ParamData>& rows, const std::vector<Row>& expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].kind, expected[i].kind) << i;
        EXPECT_EQ(rows[i].value, expected[i].value) << i;
        EXPECT_EQ(rows[i].growPoint, expected[i].grow) << i;
        EXPECT_EQ(rows[i].GetTextColor(), ParamData::TextColor::Normal) << i;
    }
}

TEST_F(MonsterParamDataTest, APlainMonsterShowsSixRows) {
    auto master = MakeMaster("Goblin");
    // A wait of 0 leaves out the row for the time after an attack; the other optional rows are
    // absent with the master's defaults. The growth shown is the step to level 2: 58 - 50 = 8 for
    // damage and 155 - 100 = 55 for HP.
    master->ability.attackAfterWaitTime = 0;
    using K = ParamData::Kind;
    ExpectRows(Monster::Create(master)->ParamDatas(), {
                                                          {K::Damage, "50", 8},
                                                          {K::HP, "100", 55},
                                                          {K::AttackSpeed, "0.9", 0},
                                                          {K::Target, "Ground", 0},
                                                          {K::MoveSpeed, "10", 0},
                                                          {K::Range, "10", 0},
                                                      });
}

TEST_F(MonsterParamDataTest, EveryOptionalRowInItsPlace) {
    auto master = MakeMaster("Catapult");
    // A ranged monster shows RangeDamage in place of Damage, not beside it.
    master->isRange = true;
    master->ability.deathBombTime = 3;
    master->ability.deathDamage = 30;
    master->growAbility.deathDamage = 5;
    master->ability.deathRuptureDamage = 10;
    master->growAbility.deathRuptureDamage = 2;
    // The wait is shown as a tenth of the stored number: 15 becomes "1.5".
    master->ability.attackAfterWaitTime = 15;
    master->target = Monster::Target::Building;
    master->unitCount = 3;
    auto monster = Monster::Create(master);
    // At level 2 the values and the steps to level 3 both follow the growth rule. Damage is 50 + 8
    // + 8 / 10 = 58, then 50 + 16 + 32 / 10 = 69, so the step is 11. The death bomb goes from 35
    // to 30 + 10 + 20 / 10 = 42, a step of 7.
    monster->SetLevel(2);
    using K = ParamData::Kind;
    ExpectRows(monster->ParamDatas(), {
                                          {K::RangeDamage, "58", 11},
                                          {K::DeathBombDamage, "35", 7},
                                          {K::DeathRupture, "12", 2},
                                          {K::HP, "155", 65},
                                          {K::AttackSpeed, "0.9", 0},
                                          {K::AfterAttackWaitTime, "1.5", 0},
                                          {K::Target, "Buildings", 0},
                                          {K::MoveSpeed, "10", 0},
                                          {K::Range, "10", 0},
                                          {K::UnitCount, "3", 0},
                                      });
}

} // namespace

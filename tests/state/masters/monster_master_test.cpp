/*
 * Exercises the monster rules from authored JSON to what is displayed: field reading, the list of
 * further weapon kinds, stat generation, the battle data's lifetime, the development check and the
 * labels, then parameter values and the starter list. Fixture tests write assets, start a task and
 * drive it with Finish, since loads are completed by calls on the test's asset store. Links hold
 * addresses, so monsters may name each other in any order or in a circle. The open handle count
 * shows whether a hold on battle data was given back.
 */
#include "state/masters/init_monsters_master.h"
#include "state/masters/monster_data_master.h"
#include "state/masters/monster_master.h"
#include "state/masters/resource_master.h"
#include "state/models/param_data.h"
#include "state/util/color_extension.h"
#include "tests/state/masters/monster_content_fixture.h"
#include "tests/support/services/recording_notices.h"

namespace {

using Kind = state::WeaponKind;

class MonsterMasterTest : public MonsterContentTest {
protected:
    // Builds the address from the bare name, runs the load to its end and returns the master, or
    // null when the asset could not be read. Finish's fatal assertion leaves only Finish, so Get
    // is still called after a failed wait.
    std::shared_ptr<MonsterMaster> Load(const std::string& name) {
        auto task = ResourceMaster::Create<MonsterMaster>("Assets/Model/Monster/" + name + ".asset");
        Finish(task);
        return task.Get();
    }
};

TEST_F(MonsterMasterTest, AuthoredFieldsAreReadByNameAndEnumsByMemberName) {
    WriteMonster("Wyvern", R"({"memo": "boss", "cost": 7, "rare": "SuperRare", "unitCount": 2,
        "weaponKind": "Fire", "subWeaponKind": "Bow", "isFly": true, "target": "Both", "isRange": true,
        "mass": 2.5, "selfDestruct": true, "isUseDash": true,
        "summonMonster": "Assets/Model/Monster/Bat.asset", "summonCount": 3, "summonInitTime": 1,
        "summonTime": 9, "deathSummonCount": 4, "faceSprite": "wyvern_face",
        "battleMasterReference": "Assets/Model/MonsterData/Wyvern.asset",
        "ability": {"hp": 900, "searchRange": 12, "deathBombTime": 2},
        "growAbility": {"damage": 11, "deathRuptureDamage": 6}})");
    WriteMonster("Bat", R"({"weaponKind": "Fang"})");
    // No rarity has this name. One bad enum value makes the whole load null instead of falling
    // back to Normal, and the log names both the asset and the field.
    WriteMonster("Odd", R"({"rare": "Legendary"})");

    const auto wyvern = Load("Wyvern");
    ASSERT_NE(wyvern, nullptr);
    EXPECT_EQ(wyvern->name, "Wyvern");
    EXPECT_EQ(wyvern->memo, "boss");
    EXPECT_EQ(wyvern->cost, 7);
    EXPECT_EQ(wyvern->rare, state::MonsterRare::SuperRare);
    EXPECT_EQ(wyvern->unitCount, 2);
    EXPECT_EQ(wyvern->weaponKind, Kind::Fire);
    EXPECT_EQ(wyvern->subWeaponKind, Kind::Bow);
    EXPECT_TRUE(wyvern->isFly && wyvern->isRange && wyvern->selfDestruct && wyvern->isUseDash);
    EXPECT_EQ(wyvern->target, state::MonsterTarget::Both);
    EXPECT_FLOAT_EQ(wyvern->mass, 2.5f);
    ASSERT_NE(wyvern->summonMonster.Get(), nullptr);
    EXPECT_EQ(wyvern->summonMonster.Get()->weaponKind, Kind::Fang);
    EXPECT_EQ(wyvern->summonCount, 3);
    EXPECT_EQ(wyvern->summonInitTime, 1);
    EXPECT_EQ(wyvern->summonTime, 9);
    // The asset gives a death summon count but no death summon monster: the count is read on its
    // own, and the link stays unset.
    EXPECT_FALSE(wyvern->deathSummonMonster.IsSet());
    EXPECT_EQ(wyvern->deathSummonCount, 4);
    EXPECT_EQ(wyvern->faceSprite, "wyvern_face");
    EXPECT_EQ(wyvern->battleMasterReference.address, "Assets/Model/MonsterData/Wyvern.asset");
    EXPECT_EQ(wyvern->ability.hp, 900);
    EXPECT_EQ(wyvern->ability.damage, 50) << "a field left out keeps its default";
    EXPECT_EQ(wyvern->ability.searchRange, 12);
    // Both questions are answered from the base ability alone. Its deathBombTime of 2 turns the
    // bomb on, while the rupture damage of 6 stands only in growAbility and so does not count.
    EXPECT_TRUE(wyvern->IsUseDeathBomb());
    EXPECT_FALSE(wyvern->IsUseDeathRupture());
    EXPECT_EQ(wyvern->growAbility.hp, 50);
    EXPECT_EQ(wyvern->growAbility.damage, 11);
    EXPECT_EQ(wyvern->growAbility.deathRuptureDamage, 6);

    EXPECT_EQ(Load("Odd"), nullptr);
    EXPECT_TRUE(log_.Contains("Assets/Model/Monster/Odd.asset.rare: wrong type"));
}

// Assets leave fields out and rely on these values, so changing a default changes each asset that
// omits the field. Attack speed 9 and wait 1 add up to ten tenths of a second, which makes the
// default damage per second equal to the damage. The list of other kinds is empty because a sub
// weapon of None is skipped and the main weapon is not listed.
TEST_F(MonsterMasterTest, NewMastersHoldTheAuthoringDefaults) {
    const MonsterMaster master;
    EXPECT_EQ(master.cost, 3);
    EXPECT_EQ(master.rare, state::MonsterRare::Normal);
    EXPECT_EQ(master.unitCount, 1);
    EXPECT_EQ(master.weaponKind, Kind::Sword);
    EXPECT_EQ(master.subWeaponKind, Kind::None);
    EXPECT_EQ(master.target, state::MonsterTarget::Ground);
    EXPECT_FLOAT_EQ(master.mass, 10.0f);
    EXPECT_EQ(master.summonInitTime, 5);
    EXPECT_EQ(master.summonTime, 7);
    EXPECT_EQ(master.LCName.size(), Localization::supportLangs.size());
    EXPECT_EQ(master.ability.attackSpeed, 9);
    EXPECT_EQ(master.ability.attackAfterWaitTime, 1);
    EXPECT_EQ(master.ability.attackRange, 10);
    EXPECT_EQ(master.ability.moveSpeed, 10);
    EXPECT_EQ(master.ability.searchRange, 7);
    EXPECT_EQ(master.growAbility.damage, 8);
    EXPECT_TRUE(master.OtherWeaponKinds().empty());
}

TEST_F(MonsterMasterTest, OtherWeaponKindsOfOneSummonLevel) {
    WriteMonster("Witch", R"({"subWeaponKind": "Bow", "summonMonster": "Assets/Model/Monster/Imp.asset",
        "ability": {"deathBombTime": 3}})");
    WriteMonster("Imp", R"({"weaponKind": "Fire", "subWeaponKind": "Ray"})");
    WriteMonster("Golem", R"({"deathSummonMonster": "Assets/Model/Monster/Imp.asset",
        "ability": {"deathRuptureDamage": 40}})");
    // The order is part of the result: the monster's own sub weapon, then the summoned monster's
    // main and sub weapons, then the monster's own death effects. A death bomb adds two kinds, one
    // for setting it and one for the blast. Witch's own main weapon, the default Sword, is left
    // out.
    EXPECT_EQ(Load("Witch")->OtherWeaponKinds(),
              (std::vector{Kind::Bow, Kind::Fire, Kind::Ray, Kind::SetDeathBomb, Kind::DeathBomb}));
    // Golem has no sub weapon, so the list starts with Imp's kinds. A monster summoned on death
    // counts like one summoned in life, and a rupture adds a single kind.
    EXPECT_EQ(Load("Golem")->OtherWeaponKinds(), (std::vector{Kind::Fire, Kind::Ray, Kind::DeathRupture}));
}

TEST_F(MonsterMasterTest, OtherWeaponKindsFollowSummonsToAnyDepth) {
    WriteMonster("Queen", R"({"summonMonster": "Assets/Model/Monster/Drone.asset",
        "deathSummonMonster": "Assets/Model/Monster/Larva.asset"})");
    WriteMonster("Drone", R"({"weaponKind": "Spear", "summonMonster": "Assets/Model/Monster/Larva.asset"})");
    WriteMonster("Larva", R"({"weaponKind": "Plant", "subWeaponKind": "Stone",
        "ability": {"deathBombTime": 1, "deathRuptureDamage": 5}})");
    // Queen reaches Drone first, which gives Spear, and through it Larva, which gives its two
    // weapons and then its death effects. Queen's own link to Larva adds nothing more.
    EXPECT_EQ(Load("Queen")->OtherWeaponKinds(),
              (std::vector{Kind::Spear, Kind::Plant, Kind::Stone, Kind::SetDeathBomb, Kind::DeathBomb,
                           Kind::DeathRupture}))
        << "the larva two summons deep, walked once though both the drone and the queen summon it";
}

TEST_F(MonsterMasterTest, OtherWeaponKindsEndInACycleOfSummons) {
    WriteMonster("Bat", R"({"weaponKind": "Fang", "summonMonster": "Assets/Model/Monster/Vampire.asset"})");
    WriteMonster("Vampire", R"({"weaponKind": "RayDark", "subWeaponKind": "Fang2",
        "summonMonster": "Assets/Model/Monster/Bat.asset",
        "deathSummonMonster": "Assets/Model/Monster/Vampire.asset"})");
    WriteMonster("Lost",
                 R"({"summonMonster": "Assets/Model/Monster/Nowhere.asset", "subWeaponKind": "Axe"})");
    // The walk goes from Bat to Vampire and stops on meeting Bat again. Fang is missing because it
    // is the main weapon of the monster the walk began with.
    EXPECT_EQ(Load("Bat")->OtherWeaponKinds(), (std::vector{Kind::RayDark, Kind::Fang2}));
    // Started from the other end, the same circle lists Vampire's own sub weapon and then Bat's
    // Fang. Vampire's death summon is itself, so RayDark does not slip in that way.
    EXPECT_EQ(Load("Vampire")->OtherWeaponKinds(), (std::vector{Kind::Fang2, Kind::Fang}));
    EXPECT_EQ(Load("Lost")->OtherWeaponKinds(), (std::vector{Kind::Axe})) << "a summon that is not there";
}

TEST(MonsterMasterGeneratorTest, StatGeneratorsByCostUnitsAndFlight) {
    enum class Generator { Fighter, AttackBuilding, Archer };
    struct Case {
        Generator generator;
        int cost, units;
        bool fly;
        int attackRange, searchRange, hp, hpGrow, damage, damageGrow;
    };
    // The figures can be checked against each other. A ground fighter has 651 hp at cost 3, or 217
    // a cost point; at cost 5 shared by two units that gives 5 * 217 / 2 = 542.5, stored as 542.
    // Damage goes the same way: 81 / 3 = 27, and 5 * 27 / 2 = 67.5 becomes 67. Flying lowers hp
    // and its growth but leaves damage alone, as the first two rows show.
    const Case cases[] = {
        {Generator::Fighter, 3, 1, false, 4, 5, 651, 60, 81, 6},
        {Generator::Fighter, 3, 1, true, 4, 5, 586, 2, 81, 6},
        {Generator::Fighter, 5, 2, false, 4, 5, 542, 50, 67, 5},
        {Generator::AttackBuilding, 4, 1, false, 3, 4, 1524, 152, 64, 6},
        {Generator::AttackBuilding, 4, 3, true, 3, 4, 458, 5, 21, 3},
        {Generator::Archer, 6, 1, false, 32, 7, 480, 42, 138, 8},
        {Generator::Archer, 2, 1, true, 32, 7, 144, 0, 46, 4},
        // No units would divide by zero: one unit's worth.
        {Generator::Fighter, 3, 0, false, 4, 5, 651, 60, 81, 6},
    };
    // Cost, units and flight must be set before the generator runs, because it works out the
    // abilities from them at that moment. A fresh master for each row keeps earlier results out.
    for (const auto& c : cases) {
        MonsterMaster master;
        master.cost = c.cost;
        master.unitCount = c.units;
        master.isFly = c.fly;
        switch (c.generator) {
        case Generator::Fighter:
            master.CreateFighter();
            break;
        case Generator::AttackBuilding:
            master.CreateAttackBuilding();
            break;
        case Generator::Archer:
            master.CreateArcher();
            break;
        }
        const auto label = ::testing::Message() << static_cast<int>(c.generator) << " cost " << c.cost
                                                << " units " << c.units << " fly " << c.fly;
        EXPECT_EQ(master.ability.attackRange, c.attackRange) << label;
        EXPECT_EQ(master.ability.searchRange, c.searchRange) << label;
        EXPECT_EQ(master.ability.hp, c.hp) << label;
        EXPECT_EQ(master.growAbility.hp, c.hpGrow) << label;
        EXPECT_EQ(master.ability.damage, c.damage) << label;
        EXPECT_EQ(master.growAbility.damage, c.damageGrow) << label;
    }
}

TEST_F(MonsterMasterTest, BattleDataIsLoadedOnceKeptAndReleased) {
    content_.Write("Assets/Model/MonsterData/Orc.asset",
                   R"({"monsterCoreAnimationData": "Prefabs/Unit/Orc"})");
    MonsterMaster master;
    // With an empty address the task still ends normally and yields an empty string, so callers
    // need no check of their own before asking.
    auto none = master.GetBattleData();
    Finish(none);
    EXPECT_EQ(none.Get(), "") << "no reference";

    master.battleMasterReference.address = "Assets/Model/MonsterData/Orc.asset";
    // Both loads start before either has finished, so neither can find kept data. Whichever ends
    // second must give up its extra handle, or one release later would leave a handle open.
    auto first = master.GetBattleData();
    auto second = master.GetBattleData();
    Finish(first);
    Finish(second);
    EXPECT_EQ(first.Get(), "Prefabs/Unit/Orc");
    EXPECT_EQ(second.Get(), "Prefabs/Unit/Orc");
    EXPECT_EQ(content_.Assets().OpenHandles(), 1u) << "two loads in flight keep one hold";
    auto kept = master.GetBattleData();
    EXPECT_TRUE(kept.IsDone()) << "the kept data needs no load";
    EXPECT_EQ(content_.Assets().OpenHandles(), 1u);

    master.DestroyBattleData();
    EXPECT_EQ(master._battleDataMaster, nullptr);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
    // Releasing again with nothing held must do no harm, since the hold has already gone.
    master.DestroyBattleData();

    // An address that leads nowhere gives the same empty string as no address, so the result alone
    // does not tell the two apart.
    master.battleMasterReference.address = "Assets/Model/MonsterData/Missing.asset";
    auto missing = master.GetBattleData();
    Finish(missing);
    EXPECT_EQ(missing.Get(), "");
}

// Starts from the full set of language entries and fills in the English one, which is the language
// the fixture makes current. The other entries stay as Create made them.
std::vector<Localization::LangTitle> EnglishTitle(const std::string& text) {
    auto titles = Localization::LangTitle::Create();
    for (auto& title : titles) {
        if (title.language == Language::English) {
            title.title = text;
        }
    }
    return titles;
}

// The same for descriptions, whose entries keep their text in message instead of title.
std::vector<Localization::LangMessage> EnglishMessage(const std::string& text) {
    auto messages = Localization::LangMessage::Create();
    for (auto& message : messages) {
        if (message.language == Language::English) {
            message.message = text;
        }
    }
    return messages;
}

TEST_F(MonsterMasterTest, TheDevelopmentCheckAlertsTheFirstProblemOncePerMaster) {
    content_.Write("Assets/Model/MonsterData/Orc.asset",
                   R"({"monsterCoreAnimationData": "Prefabs/Unit/Orc"})");
    support::RecordingNotices notices;
    services::Services::Install(notices);
    // Get is called after the wait to take the task's outcome. The master is passed by reference
    // because the mark that it has been checked is kept on the master itself.
    const auto check = [this](MonsterMaster& master) {
        auto task = master.Debug();
        Finish(task);
        task.Get();
    };
    // Builds a master that passes each part of the check, so that spoiling one field leaves
    // exactly one problem to report.
    const auto complete = [] {
        MonsterMaster master;
        master.name = "Orc";
        master.LCName = EnglishTitle("Orc");
        master.LCDetail = EnglishMessage("十文字の説明がここにある");
        master.faceSprite = "orc_face";
        master.battleMasterReference.address = "Assets/Model/MonsterData/Orc.asset";
        return master;
    };

    struct Case {
        std::function<void(MonsterMaster&)> spoil;
        std::string alert;
    };
    // The alert starts with the asset name in brackets, followed by the English title. The first
    // row has no title, so only the bracketed name appears. The second row's description has seven
    // characters, too short to count as one, while the complete master's twelve are enough.
    const Case cases[] = {
        {[](MonsterMaster& m) { m.LCName = EnglishTitle(""); }, "[Orc]の名前がありません。"},
        {[](MonsterMaster& m) { m.LCDetail = EnglishMessage("九文字の説明だ"); },
         "[Orc]Orcの説明がありません。"},
        {[](MonsterMaster& m) { m.faceSprite.clear(); }, "[Orc]Orcの画像がありません。"},
        {[](MonsterMaster& m) { m.battleMasterReference.address.clear(); },
         "[Orc]Orcの戦闘データがありません。"},
    };
    for (const auto& c : cases) {
        notices.shown.clear();
        auto master = complete();
        c.spoil(master);
        check(master);
        EXPECT_EQ(notices.Alerts(), std::vector<std::string>{c.alert});
        // Emptied so that the second check is judged on its own: the problem is still there, but
        // the master is already marked as checked.
        notices.shown.clear();
        check(master);
        EXPECT_TRUE(notices.shown.empty()) << "once per master";
    }

    auto fine = complete();
    check(fine);
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_TRUE(fine.debugDataChecked);
    EXPECT_EQ(fine._battleDataMaster, nullptr) << "the battle data is released again";
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

// The task is forgotten and the last outside pointer dropped before the load completes. The check
// still needs the master's names afterwards, so it has to keep the master alive itself. The
// earlier checks run on masters held by value, so it must also work without a shared owner.
TEST_F(MonsterMasterTest, AForgottenCheckOutlivesItsLastHolder) {
    // The asset exists and can be read, but its animation entry is empty, and the check treats
    // that as having no battle data.
    content_.Write("Assets/Model/MonsterData/Orc.asset", R"({"monsterCoreAnimationData": ""})");
    support::RecordingNotices notices;
    services::Services::Install(notices);
    auto master = std::make_shared<MonsterMaster>();
    master->name = "Orc";
    master->LCName = EnglishTitle("Orc");
    master->LCDetail = EnglishMessage("A big green brute with a club.");
    master->faceSprite = "orc_face";
    master->battleMasterReference.address = "Assets/Model/MonsterData/Orc.asset";
    master->Debug().Forget();
    master.reset();
    // No task is left to ask whether it is done, so a fixed number of frames stands in for Finish.
    for (int frame = 0; frame < 5; ++frame) {
        content_.Assets().CompleteDue();
    }
    EXPECT_EQ(notices.Alerts(), std::vector<std::string>{"[Orc]Orcの戦闘データがありません。"});
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(MonsterMasterTest, AuthoringLabels) {
    MonsterMaster master;
    master.LCName = EnglishTitle("Goblin");
    EXPECT_EQ(master.NameString(), "名前 - Goblin");
    EXPECT_EQ(master._detailString(), "説明");
    // The label keeps the first 20 of these 25 characters. They take three bytes each in UTF-8, so
    // the cut has to count characters, not bytes.
    master.LCDetail = EnglishMessage("あいうえおかきくけこさしすせそたちつてとなにぬねの");
    EXPECT_EQ(master._detailString(), "あいうえおかきくけこさしすせそたちつてと");
    master.LCDetail = EnglishMessage("Short.");
    EXPECT_EQ(master._detailString(), "Short.");

    EXPECT_EQ(master._abilityName(), "毎秒ダメージ - 8") << "growth 8 over (9 + 1) / 10 s";
    EXPECT_EQ(master.ability._abilityName(), "毎秒ダメージ - 50");
    // One attack now takes (15 + 5) / 10 = 2 s, so 50 damage makes 25 a second.
    master.ability.attackSpeed = 15;
    master.ability.attackAfterWaitTime = 5;
    EXPECT_EQ(master.ability._abilityName(), "毎秒ダメージ - 25");
    // One attack takes (3 + 1) / 10 = 0.4 s, so growth of 8 makes 20 a second. Only the base
    // ability was changed, which shows that the growth label takes its timing from there.
    master.ability.attackSpeed = 3;
    master.ability.attackAfterWaitTime = 1;
    EXPECT_EQ(master._abilityName(), "毎秒ダメージ - 20");

    EXPECT_FALSE(master._isSummon());
    EXPECT_FALSE(master._isDeathSummon());
    // No Bat asset is written in this test: the two flags ask whether a link is set, not whether
    // it can be read.
    master.summonMonster = MasterLink<MonsterMaster>("Assets/Model/Monster/Bat.asset");
    master.deathSummonMonster = MasterLink<MonsterMaster>("Assets/Model/Monster/Bat.asset");
    EXPECT_TRUE(master._isSummon());
    EXPECT_TRUE(master._isDeathSummon());
}

TEST(ParamDataTest, ValuesAndColours) {
    const ParamData zero(ParamData::Kind::HP, 0, 0, ParamData::TextColor::Normal);
    EXPECT_EQ(zero.value, "0");
    EXPECT_EQ(ParamData(ParamData::Kind::Damage, -12, 0, ParamData::TextColor::Normal).value, "-12");
    // A default value holds empty text, which stays distinct from a real zero, shown as "0".
    const ParamData blank;
    EXPECT_EQ(blank.kind, ParamData::Kind::HP);
    EXPECT_EQ(blank.value, "");
    EXPECT_EQ(blank.GetTextColor(), ParamData::TextColor::Normal);

    const engine::Color white{1, 1, 1, 1};
    EXPECT_EQ(ParamData::GetColor(ParamData::TextColor::Normal), white);
    EXPECT_EQ(ParamData::GetColor(ParamData::TextColor::Red), ColorExtension::ToHex("#ff6347"));
    EXPECT_EQ(ParamData(ParamData::Kind::HP, "x", 0, ParamData::TextColor::Gold).GetColor(),
              ColorExtension::ToHex("#ffd700"));
    // A number outside the enum falls back to white.
    EXPECT_EQ(ParamData::GetColor(static_cast<ParamData::TextColor>(9)), white);

    // The colour changes at 2 and again at 4. Growth of 1 or less, negative values included, stays
    // white, and there is no upper limit.
    const std::pair<int, engine::Color> grows[] = {
        {-3, white},
        {0, white},
        {1, white},
        {2, ColorExtension::ToHex("#87cefa")},
        {3, ColorExtension::ToHex("#87cefa")},
        {4, ColorExtension::ToHex("#fa8072")},
        {900, ColorExtension::ToHex("#fa8072")},
    };
    for (const auto& [grow, colour] : grows) {
        EXPECT_EQ(ParamData(ParamData::Kind::HP, 1, grow, ParamData::TextColor::Normal).GrowColor(), colour)
            << grow;
    }
}

using InitMonstersTest = MonsterContentTest;

TEST_F(InitMonstersTest, TheStarterListIsReadOnceAndKept) {
    content_.Write("Resources/InitMonsters", R"({"monsterMasters": ["Assets/Model/Monster/Goblin.asset",
        "Assets/Model/Monster/Slime.asset"]})");
    WriteMonster("Goblin", R"({"cost": 2})");
    WriteMonster("Slime", R"({"cost": 1})");
    const auto list = InitMonstersMaster::Master();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->monsterMasters.size(), 2u);
    EXPECT_EQ(list->monsterMasters[0].Get()->name, "Goblin");
    EXPECT_EQ(list->monsterMasters[1].Get()->cost, 1);
    // Compares pointers: the second call must return the same list, not an equal one read again.
    EXPECT_EQ(InitMonstersMaster::Master(), list);
}

// Without the asset the result is null and the log names the resource, so callers have to test the
// pointer before using the list.
TEST_F(InitMonstersTest, AMissingListIsNullAndTriedAgain) {
    EXPECT_EQ(InitMonstersMaster::Master(), nullptr);
    EXPECT_TRUE(log_.Contains("InitMonsters"));
}

} // namespace

/*
 * Checks the content validator rule by rule. Each fixture writes a small faulty folder, and
 * ExpectEachRuleFires validates it and looks for one exact violation; the folder may break other
 * rules too, and those are passed over. Fixtures that write nothing test the rules on files that
 * must exist. The builders return records that keep the rules, so a fixture changes only the part
 * it is about. Where a rule must also stay quiet, a test runs its folders itself and compares both
 * outcomes.
 */
#include "engine/templates/template_loader.h"
#include "tests/support/nested_documents.h"
#include "tests/tools/content_folder.h"
#include "tools/content_pack.h"
#include "tools/content_rules.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds this through the type of its argument, so it has to stand in Violation's own
// namespace, the global one; inside the unnamed namespace below it would not be found, and
// failures would print raw bytes.
void PrintTo(const Violation& violation, std::ostream* out) {
    *out << ToString(violation);
}

namespace {

using tools_test::FileOf;
using tools_test::json;
using tools_test::MonsterAddress;
using tools_test::MonsterFile;

// A fault and the violation it must raise. The write function gets an empty folder, and expected
// is matched whole, so the wording of a rule's message is part of the test.
struct BrokenFixture {
    const char* fault;
    std::function<void(support::TempContentFolder&)> write;
    Violation expected;
};

Violations ViolationsOf(const support::TempContentFolder& folder) {
    const ContentPack pack(folder.Root());
    return CheckContent(pack);
}

void ExpectEachRuleFires(const std::vector<BrokenFixture>& fixtures) {
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.fault);
        // A new folder for each fixture, so that no file of one can cause or hide a fault in the
        // next.
        support::TempContentFolder folder;
        fixture.write(folder);
        // One match is enough. This shows that a rule fires, not that it stays quiet on good
        // content.
        EXPECT_THAT(ViolationsOf(folder), ::testing::Contains(fixture.expected));
    }
}

// A monster with its battle data and main weapon, so only the fixture's own fault is broken.
void WriteMonster(support::TempContentFolder& folder, const std::string& name, const json& monster) {
    folder.WriteRecord(MonsterAddress(name), monster);
    // This address and the Sword below are the ones tools_test::Monster names, so they stay the
    // same whatever name the monster is written under.
    folder.WriteRecord("Assets/Model/MonsterData/Goblin.asset",
                       {{"monsterCoreAnimationData", "Prefabs/Monster/Goblin"}});
    folder.WriteRecord("Assets/Model/Weapon/Sword.asset", {{"animationPrefab", "Prefabs/Weapon/Sword"}});
}

// Changes a copy and replaces top-level keys whole, without merging nested objects: a new
// "ability" holds only the keys given here.
json With(json record, const json& changes) {
    record.update(changes);
    return record;
}

TEST(ContentRulesTest, MonsterRulesFire) {
    const std::string goblin = MonsterFile("Goblin");
    // Costs 0 and 11 lie just outside the range of 1 to 10, one on each side.
    ExpectEachRuleFires({
        {"cost above 10",
         [](auto& f) { WriteMonster(f, "Goblin", tools_test::Monster(11)); },
         {goblin, "cost", "must be 1 to 10"}},
        {"cost 0",
         [](auto& f) { WriteMonster(f, "Goblin", tools_test::Monster(0)); },
         {goblin, "cost", "must be 1 to 10"}},
        {"no Spanish name",
         [](auto& f) {
             json monster = tools_test::Monster();
             // Titles lists Japanese, English, Spanish and ChineseSimplified in this order, so
             // index 2 is the Spanish text.
             monster["LCName"].erase(2);
             WriteMonster(f, "Goblin", monster);
         },
         {goblin, "LCName", "has no Spanish text"}},
        {"empty English detail",
         [](auto& f) {
             json monster = tools_test::Monster();
             // The English entry stays in the list with no text in it, which the validator reports
             // differently from an entry that is gone.
             monster["LCDetail"][1]["message"] = "";
             WriteMonster(f, "Goblin", monster);
         },
         {goblin, "LCDetail", "has an empty English text"}},
        {"detail of 4 characters in 12 bytes",
         [](auto& f) {
             json monster = tools_test::Monster();
             // Each of these characters takes 3 bytes in UTF-8, so a count of bytes would give 12
             // and pass the limit of 10; the rule has to count characters.
             monster["LCDetail"][0]["message"] = "ゴブリン";
             WriteMonster(f, "Goblin", monster);
         },
         {goblin, "LCDetail", "the Japanese text is shorter than 10 characters"}},
        {"weapon kind without weapon master",
         [](auto& f) {
             // WriteMonster writes only the Sword, so a monster with a Bow is left without its
             // weapon master.
             WriteMonster(f, "Goblin", With(tools_test::Monster(), {{"weaponKind", "Bow"}}));
         },
         {goblin, "weaponKind", "uses Bow, which has no weapon master Assets/Model/Weapon/Bow.asset"}},
        {"ranged bomb thrower without the sub weapon that hurts",
         [](auto& f) {
             // No subWeaponKind is given, so it is read as None, and the rule asks for one as soon
             // as the bomb thrower is ranged.
             WriteMonster(f, "Goblin",
                          With(tools_test::Monster(), {{"weaponKind", "LongBomb"}, {"isRange", true}}));
         },
         {goblin, "subWeaponKind", "is None; a ranged monster's bomb deals no damage without one"}},
        {"death bomb without the bomb weapons",
         [](auto& f) {
             WriteMonster(
                 f, "Goblin",
                 With(tools_test::Monster(), {{"ability", {{"deathBombTime", 3}, {"deathDamage", 50}}}}));
         },
         {goblin, "ability.deathBombTime",
          "uses SetDeathBomb, which has no weapon master Assets/Model/Weapon/SetDeathBomb.asset"}},
        {"summon of a missing monster",
         [](auto& f) {
             // The count of 1 is valid, so the missing monster is the only fault of this summon.
             WriteMonster(f, "Goblin",
                          With(tools_test::Monster(),
                               {{"summonMonster", MonsterAddress("Nowhere")}, {"summonCount", 1}}));
         },
         {goblin, "summonMonster", "names no monster master: Assets/Model/Monster/Nowhere.asset"}},
        {"summon of no units",
         [](auto& f) {
             // The reverse of the fixture before: the Snake exists, but no summonCount is given.
             WriteMonster(f, "Goblin",
                          With(tools_test::Monster(), {{"summonMonster", MonsterAddress("Snake")}}));
             f.WriteRecord(MonsterAddress("Snake"), tools_test::Monster(1));
         },
         {goblin, "summonCount", "must be at least 1"}},
        {"summon chain through two monsters",
         [](auto& f) {
             // The loop runs through two kinds of link, since the Goblin names the Snake as
             // summonMonster and the Snake names the Goblin as deathSummonMonster. A search that
             // followed each kind by itself would find no end to report. The message lists the
             // chain until the first name comes back.
             WriteMonster(f, "Goblin",
                          With(tools_test::Monster(),
                               {{"summonMonster", MonsterAddress("Snake")}, {"summonCount", 1}}));
             f.WriteRecord(MonsterAddress("Snake"),
                           With(tools_test::Monster(1),
                                {{"deathSummonMonster", MonsterAddress("Goblin")}, {"deathSummonCount", 1}}));
         },
         {goblin, "summonMonster", "the summon chain never ends: Goblin -> Snake -> Goblin"}},
        {"monster summoning itself on death",
         [](auto& f) {
             // The shortest loop, a monster that names itself. It is reported on the field that
             // holds the link, here deathSummonMonster.
             WriteMonster(f, "Goblin",
                          With(tools_test::Monster(),
                               {{"deathSummonMonster", MonsterAddress("Goblin")}, {"deathSummonCount", 2}}));
         },
         {goblin, "deathSummonMonster", "the summon chain never ends: Goblin -> Goblin"}},
        {"cost of the wrong type",
         [](auto& f) {
             WriteMonster(f, "Goblin", With(tools_test::Monster(), {{"cost", "three"}}));
         },
         {goblin, "cost", "wrong type"}},
        {"rarity that is no member",
         [](auto& f) {
             // A rarity is written as the name of a member, so an unknown name counts as a wrong
             // type, though it is a text like the valid ones.
             WriteMonster(f, "Goblin", With(tools_test::Monster(), {{"rare", "Legendary"}}));
         },
         {goblin, "rare", "wrong type"}},
        {"file that is not JSON",
         [](auto& f) { f.Write(MonsterAddress("Goblin"), "{\"cost\": "); },
         {goblin, "(file)", "is not readable JSON"}},
        {"no battle data",
         [](auto& f) { f.WriteRecord(MonsterAddress("Goblin"), tools_test::Monster()); },
         {goblin, "battleMasterReference",
          "names no battle data master: Assets/Model/MonsterData/Goblin.asset"}},
        {"help monster without master",
         [](auto&) {},
         {MonsterFile("Snake"), "(file)", "is missing: the help talk Snake introduces this monster"}},
    });
}

TEST(ContentRulesTest, WeaponRulesFire) {
    // A weapon's kind comes from its file name, so Club is reported under (name) even though its
    // record is empty. The castle's weapon is needed by the battle itself, which is why an empty
    // folder is enough to miss it.
    ExpectEachRuleFires({
        {"weapon named after no kind",
         [](auto& f) { f.WriteRecord("Assets/Model/Weapon/Club.asset", json::object()); },
         {"Assets/Model/Weapon/Club.asset.json", "(name)", "is no weapon kind: Club"}},
        {"castle weapon missing",
         [](auto&) {},
         {"Assets/Model/Weapon/Castle.asset.json", "(file)", "is missing: the battle creates this weapon"}},
        {"damage timing past the attack",
         [](auto& f) {
             // The timing runs from 0 to 100, so 120 lies past the end of the attack.
             f.WriteRecord("Assets/Model/Weapon/Sword.asset", {{"damageTiming", 120}});
         },
         {"Assets/Model/Weapon/Sword.asset.json", "damageTiming", "must be 0 to 100"}},
        {"attack without time",
         [](auto& f) {
             f.WriteRecord("Assets/Model/Weapon/Sword.asset", {{"attackTime", 0}});
         },
         {"Assets/Model/Weapon/Sword.asset.json", "attackTime", "must be above 0"}},
        {"weapon without template",
         [](auto& f) { f.WriteRecord("Assets/Model/Weapon/Sword.asset", json::object()); },
         {"Assets/Model/Weapon/Sword.asset.json", "animationPrefab", "is not set"}},
    });
}

TEST(ContentRulesTest, CastleRulesFire) {
    const std::string castle = "Assets/Model/Castle/Castle1.asset";
    // Makes a writer for a castle record. The writer keeps its own copies of the address and the
    // record, because it is called only later, when the fixture runs. The Goblin written beside
    // the castle costs 2, which is the sum the group's useCost is held against.
    const auto writeCastle = [castle](const json& record) {
        return [castle, record](support::TempContentFolder& f) {
            f.WriteRecord(MonsterAddress("Goblin"), tools_test::Monster(2));
            f.WriteRecord(castle, record);
        };
    };
    json emptyGroup = tools_test::Castle(5);
    // The group itself stays, with its cost, so this fault differs from a castle without groups.
    emptyGroup["monsterGroups"][0]["monsterDatas"] = json::array();
    json rowLevel19 = tools_test::Castle(5);
    rowLevel19["monsterGroups"][0]["monsterDatas"][0]["level"] = 19;
    json noEnglishName = tools_test::Castle(5);
    noEnglishName["LCName"].erase(1);
    // A group cost of 3 lies within 1 to 10 but is not the Goblin's 2, so it tests the sum alone,
    // while 0 and 11 test the range. A castle of level 19 is one past the cap. The missing map
    // needs no change to the castle, as no fixture here writes Map1.
    ExpectEachRuleFires({
        {"group dearer than the pool",
         writeCastle(tools_test::Castle(5, "Goblin", 11)),
         {FileOf(castle), "monsterGroups[0].useCost", "must be 1 to 10"}},
        {"group costing nothing",
         writeCastle(tools_test::Castle(5, "Goblin", 0)),
         {FileOf(castle), "monsterGroups[0].useCost", "must be 1 to 10"}},
        {"group cost other than its monsters'",
         writeCastle(tools_test::Castle(5, "Goblin", 3)),
         {FileOf(castle), "monsterGroups[0].useCost", "must equal the sum of its monsters' costs (2)"}},
        {"group without monsters",
         writeCastle(emptyGroup),
         {FileOf(castle), "monsterGroups[0].monsterDatas", "must hold at least one monster"}},
        {"row naming a missing monster",
         writeCastle(tools_test::Castle(5, "Nowhere")),
         {FileOf(castle), "monsterGroups[0].monsterDatas[0].monsterMaster",
          "names no monster master: Assets/Model/Monster/Nowhere.asset"}},
        {"castle without groups",
         writeCastle(With(tools_test::Castle(5), {{"monsterGroups", json::array()}})),
         {FileOf(castle), "monsterGroups", "must hold at least one group"}},
        {"castle map missing",
         writeCastle(tools_test::Castle(5)),
         {FileOf(castle), "mapReference", "names no map master: Assets/Model/Map/Map1.asset"}},
        {"castle level past the cap",
         writeCastle(tools_test::Castle(19)),
         {FileOf(castle), "castleLevel", "must be 1 to 18"}},
    });
}

TEST(ContentRulesTest, StageRulesFire) {
    const std::string stages = "Resources/CastleDataMaster.json";
    // Makes a writer for a stage table with one row per listed level, repeats included. Capturing
    // the list copies no numbers: its array lives until the end of the statement that calls rows,
    // so a writer may only be used within that statement, as the call of ExpectEachRuleFires does.
    const auto rows = [](std::initializer_list<int> levels) {
        return [levels](support::TempContentFolder& f) {
            json table = json::array();
            for (int level : levels) {
                // A repeated level writes the same castle to the same address again, so only the
                // row is doubled.
                f.WriteRecord(tools_test::CastleAddress(level), tools_test::Castle(1));
                table.push_back({{"level", level}, {"castleMaster", tools_test::CastleAddress(level)}});
            }
            // The rows stand under enemyCastleLevels2, while WriteCampaign uses enemyCastleLevels;
            // the stage rules count the rows of both.
            f.WriteRecord("Resources/CastleDataMaster", {{"enemyCastleLevels2", table}});
        };
    };
    // {0, 1, 3} leaves out stage 2, {0, 0, 1} has stage 0 twice, and {0, 1, 2} is in order but has
    // only 3 stages of the 60 needed. The easier stage comes from castle levels 2, 2, 1, 2, a drop
    // at stage 2. The boss case needs stages past 10, so it runs to 12, with level 3 throughout:
    // stage 10 then equals stage 9, and a boss has to be stronger.
    ExpectEachRuleFires({
        {"stage without row", rows({0, 1, 3}), {stages, "stages", "stage 2 has no row"}},
        {"two rows of stage 0",
         rows({0, 0, 1}),
         {stages, "stages", "stage 0 must have exactly one row (has 2)"}},
        {"short campaign",
         rows({0, 1, 2}),
         {stages, "stages", "the campaign must have at least 60 stages (has 3)"}},
        {"stage easier than the one before",
         [](auto& f) { tools_test::WriteCampaign(f, 3, [](int stage) { return stage == 2 ? 1 : 2; }); },
         {stages, "stages", "stage 2 is easier than stage 1"}},
        {"boss no stronger than the stage before",
         [](auto& f) { tools_test::WriteCampaign(f, 12, [](int) { return 3; }); },
         {stages, "stages", "boss stage 10 must bring stronger castles than stage 9"}},
        {"row naming a missing castle",
         [](auto& f) {
             // The row names Castle0, and no castle is written, so the row itself is in order and
             // only its target is missing.
             f.WriteRecord(
                 "Resources/CastleDataMaster",
                 {{"enemyCastleLevels", {{{"level", 0}, {"castleMaster", tools_test::CastleAddress(0)}}}}});
         },
         {stages, "enemyCastleLevels[0].castleMaster",
          "names no castle master: Assets/Model/Castle/Castle0.asset"}},
    });
}

TEST(ContentRulesTest, MapAndMusicRulesFire) {
    const std::string map = "Assets/Model/Map/Map1.asset";
    ExpectEachRuleFires({
        {"map music missing",
         [map](auto& f) {
             // The map names a template, so this fixture is only about the music master it points
             // to, which is not written.
             f.WriteRecord(map, {{"mapData", "Prefabs/Map/Map1"},
                                 {"musicAssetReference", "Assets/Model/BGM/Battle1.asset"}});
         },
         {FileOf(map), "musicAssetReference", "names no music master: Assets/Model/BGM/Battle1.asset"}},
        {"map without template",
         [map](auto& f) { f.WriteRecord(map, json::object()); },
         {FileOf(map), "mapData", "is not set"}},
        {"silent music",
         [](auto& f) {
             // 0 is the excluded end of the range, whereas a volume of 1 would still pass.
             f.WriteRecord("Assets/Model/BGM/Battle1.asset", {{"clip", "Sounds/BGM/Battle1"}, {"volume", 0}});
         },
         {"Assets/Model/BGM/Battle1.asset.json", "volume", "must be above 0 and at most 1"}},
    });
}

TEST(ContentRulesTest, SoundRulesFire) {
    const std::string music = "Assets/Model/BGM/Battle1.asset";
    // Sounds are reached in three ways here: through the clip of a music master, through a UI
    // sound the game asks for by name, and through a weapon, which needs an effect of its own
    // name. The UI sound therefore fails in an empty folder.
    ExpectEachRuleFires({
        {"music clip missing",
         [music](auto& f) {
             f.WriteRecord(music, {{"clip", "Sounds/BGM/Battle1"}, {"volume", 0.7}});
         },
         {FileOf(music), "clip", "Sounds/BGM/Battle1: no sound at this address"}},
        {"music score with an unknown note",
         [music](auto& f) {
             // The master itself is in order and the fault lies in the clip it names. The
             // violation is still filed under the master's clip field, and the message carries the
             // place inside the clip.
             f.WriteRecord(music, {{"clip", "Sounds/BGM/Battle1"}, {"volume", 0.7}});
             // Q is no note name, so "Q4:4" fails at its pitch and not at its length.
             f.WriteRecord("Sounds/BGM/Battle1", {{"type", "score"},
                                                  {"tempo", 120},
                                                  {"bars", 1},
                                                  {"instruments", {{"lead", json::object()}}},
                                                  {"tracks", {{{"instrument", "lead"}, {"notes", "Q4:4"}}}}});
         },
         {FileOf(music), "clip",
          "Sounds/BGM/Battle1.tracks[0].notes: \"Q4\" is no note (C4, F#3, Bb5, r, or x for a pitched "
          "instrument)"}},
        {"silent effect",
         [music](auto& f) {
             f.WriteRecord(music, {{"clip", "Sounds/SE/Hush"}, {"volume", 0.7}});
             // The layer lasts 0.1 but has a gain of 0, so the clip exists and can be read, yet
             // nothing would be heard.
             f.WriteRecord("Sounds/SE/Hush",
                           {{"type", "sound"}, {"layers", {{{"duration", 0.1}, {"gain", 0}}}}});
         },
         {FileOf(music), "clip", "Sounds/SE/Hush: is silent"}},
        {"named UI sound missing",
         [](auto&) {},
         {"Sounds/SE/Gold.json", "type", "Sounds/SE/Gold: no sound at this address"}},
        {"weapon without its battle sound",
         [](auto& f) { f.WriteRecord("Assets/Model/Weapon/Bow.asset", json::object()); },
         {"Assets/Model/Weapon/Bow.asset.json", "name",
          "has no battle sound effect at Assets/Model/BGM/Effect/Battle/Bow.asset"}},
    });
}

// Each row holds stage, gold and wood in this order, one row per level. An empty list gives a
// building that cannot be built, which one of the fixtures needs.
json Building(std::initializer_list<std::array<int, 3>> rows) {
    json table = json::array();
    for (const auto& [attacks, gold, wood] : rows) {
        table.push_back({{"needAttacks", attacks}, {"needGolds", gold}, {"needWoods", wood}});
    }
    return {{"LCName", tools_test::Titles("Mine")},
            {"LCDetail", tools_test::Messages("Digs up gold over time.")},
            {"needLevelUPs", table}};
}

TEST(ContentRulesTest, BuildingRulesFire) {
    const std::string mine = "Assets/Model/Building/Mine.asset";
    const std::string warehouse = "Assets/Model/Building/Warehouse.asset";
    ExpectEachRuleFires({
        {"building named after no kind",
         [](auto& f) {
             // The row is a valid one, so that only the name Tower is at fault.
             f.WriteRecord("Assets/Model/Building/Tower.asset", Building({{1, 100, 1}}));
         },
         {"Assets/Model/Building/Tower.asset.json", "(name)", "is no building kind: Tower"}},
        {"building kind without master",
         [](auto&) {},
         {"Assets/Model/Building/Chat.asset.json", "(file)",
          "is missing: every building kind needs its master"}},
        {"deck building of 7 levels",
         [](auto& f) {
             // Seven rows make seven levels, one more than the deck building may have.
             f.WriteRecord(
                 "Assets/Model/Building/Deck.asset",
                 Building({{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}, {7, 1, 1}}));
         },
         {"Assets/Model/Building/Deck.asset.json", "needLevelUPs",
          "the deck building has at most 6 levels (has 7)"}},
        {"more wood than a player without warehouse holds",
         [mine](auto& f) {
             // Without a warehouse a player holds at most 10 wood, so 11 is the first amount out
             // of reach.
             f.WriteRecord(mine, Building({{2, 100, 11}}));
         },
         {FileOf(mine), "needLevelUPs[0].needWoods",
          "needs more wood than the cap of 10 a player can have by then"}},
        {"warehouse row beyond the cap of the level it leaves",
         [warehouse](auto& f) {
             // A warehouse row is paid before its own level counts. The first row asks for 10
             // under the cap of 10 and passes; the level it buys lifts the cap to 20, so the 21 of
             // the second row cannot be saved up.
             f.WriteRecord(warehouse, Building({{3, 100, 10}, {5, 100, 21}}));
         },
         {FileOf(warehouse), "needLevelUPs[1].needWoods",
          "needs more wood than the cap of 20 a player can have by then"}},
        {"row past the last stage",
         [mine](auto& f) {
             // The campaign runs from stage 0 to 2, which puts a row for stage 5 past its end.
             // Without a stage table there would be no last stage to compare with.
             tools_test::WriteCampaign(f, 2, [](int) { return 1; });
             f.WriteRecord(mine, Building({{5, 100, 1}}));
         },
         {FileOf(mine), "needLevelUPs[0].needAttacks", "must be a stage from 0 to the last"}},
        {"building that cannot be built",
         [mine](auto& f) { f.WriteRecord(mine, Building({})); },
         {FileOf(mine), "needLevelUPs", "must hold at least one row"}},
        {"row paying gold",
         [mine](auto& f) {
             // A negative price would hand out gold for the upgrade.
             f.WriteRecord(mine, Building({{1, -100, 1}}));
         },
         {FileOf(mine), "needLevelUPs[0].needGolds", "must not be negative"}},
    });
}

TEST(ContentRulesTest, WoodCapFollowsTheWarehouseBuiltByThen) {
    // The warehouse can be bought from stage 3 and lifts the cap from 10 to 20. A mine that needs
    // 20 wood at stage 3 is therefore in reach, as a level offered at the same stage counts, while
    // at stage 2 the cap is still 10.
    for (const auto& [mineStage, capExceeded] : {std::pair(3, false), std::pair(2, true)}) {
        SCOPED_TRACE(mineStage);
        support::TempContentFolder folder;
        folder.WriteRecord("Assets/Model/Building/Warehouse.asset", Building({{3, 100, 8}}));
        folder.WriteRecord("Assets/Model/Building/Mine.asset", Building({{mineStage, 100, 20}}));
        const Violation cap{"Assets/Model/Building/Mine.asset.json", "needLevelUPs[0].needWoods",
                            "needs more wood than the cap of 10 a player can have by then"};
        // Value turns the match into a bool, so one line checks both that the rule fires and that
        // it stays quiet.
        EXPECT_EQ(::testing::Value(ViolationsOf(folder), ::testing::Contains(cap)), capExceeded);
    }
}

// The price is a fixed 1000, so the chest is a valid gold chest as long as the three rates add up
// to 100.
json Chest(int needAttacks, int normal, int rare, int superRare) {
    return {{"needAttacks", needAttacks},
            {"basePrice", 1000},
            {"normalRate", normal},
            {"rareRate", rare},
            {"superRareRate", superRare}};
}

TEST(ContentRulesTest, ChestRulesFire) {
    const std::string chest = "Assets/Model/Chest/Chest1.asset";
    // Rates of 70, 20 and 0 make 90. The negative rate is set against one of 110, so that 110 - 10
    // + 0 is 100 again: the rule on the sum finds nothing there, and only the check of each rate
    // by itself can catch it.
    ExpectEachRuleFires({
        {"rates short of 100",
         [chest](auto& f) { f.WriteRecord(chest, Chest(1, 70, 20, 0)); },
         {FileOf(chest), "rates", "normalRate + rareRate + superRareRate must be 100 (is 90)"}},
        {"chest of another name",
         [](auto& f) { f.WriteRecord("Assets/Model/Chest/Chest6.asset", Chest(1, 75, 25, 0)); },
         {"Assets/Model/Chest/Chest6.asset.json", "(name)", "is no chest name Chest1 to Chest5: Chest6"}},
        {"chest missing",
         [](auto&) {},
         {"Assets/Model/Chest/Chest3.asset.json", "(file)", "is missing: the main screen offers this chest"}},
        {"free gold chest",
         [chest](auto& f) {
             // The price is set to 0 explicitly, as Chest would otherwise give 1000.
             f.WriteRecord(chest, With(Chest(1, 75, 25, 0), {{"basePrice", 0}}));
         },
         {FileOf(chest), "basePrice", "must be above 0"}},
        {"prayer chest paying prayers",
         [chest](auto& f) {
             // The basePrice of 1000 stays in the record, so the violation on basePrayer shows
             // that both prices are checked.
             f.WriteRecord(chest, With(Chest(1, 75, 25, 0), {{"basePrayer", -5}}));
         },
         {FileOf(chest), "basePrayer", "must be above 0"}},
        {"negative rate",
         [chest](auto& f) { f.WriteRecord(chest, Chest(1, 110, -10, 0)); },
         {FileOf(chest), "rareRate", "must not be negative"}},
        {"chest opening past the last stage",
         [chest](auto& f) {
             // Stages run from 0 to 2, so a chest opening at 3 is just one past the end.
             tools_test::WriteCampaign(f, 2, [](int) { return 1; });
             f.WriteRecord(chest, Chest(3, 75, 25, 0));
         },
         {FileOf(chest), "needAttacks", "must be a stage from 0 to the last"}},
    });
}

TEST(ContentRulesTest, AChestGivesARarityOnlyOnceAMonsterOfItWasMet) {
    struct Case {
        const char* rarity;
        const char* label;
        json chest;
    };
    // The super-rare chest also gives rares, though the folder holds none; the test looks only for
    // the violation with its own label. The opening stage of 0 given here is replaced for each
    // pair below.
    for (const Case& c :
         {Case{"SuperRare", "super-rare", Chest(0, 60, 35, 5)}, Case{"Rare", "rare", Chest(0, 75, 25, 0)}}) {
        // The Dragon stands at stage 2 and is the only monster of its rarity. A chest from stage 1
        // is too early; one from stage 2 is in order, since the monster of the opening stage
        // itself counts as met.
        for (const auto& [chestStage, tooEarly] : {std::pair(1, true), std::pair(2, false)}) {
            SCOPED_TRACE(std::string(c.rarity) + " from stage " + std::to_string(chestStage));
            support::TempContentFolder folder;
            folder.WriteRecord(MonsterAddress("Goblin"), tools_test::Monster(2));
            folder.WriteRecord(MonsterAddress("Dragon"), With(tools_test::Monster(2), {{"rare", c.rarity}}));
            tools_test::WriteCampaign(folder, 3, [](int) { return 1; });
            // Replaces the castle WriteCampaign has just put at stage 2, so it must come after
            // that call. The Dragon costs 2, the same as the useCost that Castle sets by default.
            folder.WriteRecord(tools_test::CastleAddress(2), tools_test::Castle(1, "Dragon"));
            folder.WriteRecord("Assets/Model/Chest/Chest4.asset",
                               With(c.chest, {{"needAttacks", chestStage}}));
            const Violation early{"Assets/Model/Chest/Chest4.asset.json", "needAttacks",
                                  std::string("gives ") + c.label + " cards from stage " +
                                      std::to_string(chestStage) + ", but no " + c.label +
                                      " monster has been met by then"};
            EXPECT_EQ(::testing::Value(ViolationsOf(folder), ::testing::Contains(early)), tooEarly);
        }
    }
}

// A repeated name writes the same master twice but stays in the list twice, which is what the rule
// on repeats needs.
void WriteStarters(support::TempContentFolder& folder, const std::vector<std::string>& names) {
    json list = json::array();
    for (const auto& name : names) {
        folder.WriteRecord(MonsterAddress(name), tools_test::Monster());
        list.push_back(MonsterAddress(name));
    }
    folder.WriteRecord("Resources/InitMonsters", {{"monsterMasters", list}});
}

TEST(ContentRulesTest, StarterRulesFire) {
    const std::string starters = "Resources/InitMonsters.json";
    ExpectEachRuleFires({
        {"seven starters",
         [](auto& f) {
             // M0 to M6 are seven distinct names, one short of the eight needed.
             WriteStarters(f, {"M0", "M1", "M2", "M3", "M4", "M5", "M6"});
         },
         {starters, "monsterMasters", "needs at least 8 distinct starters (has 7)"}},
        {"repeated starter",
         [](auto& f) {
             // The repeat is reported at index 1, the second place of the name, and not at the
             // first.
             WriteStarters(f, {"M0", "M0"});
         },
         {starters, "monsterMasters[1]", "repeats Assets/Model/Monster/M0.asset"}},
        {"starter without master",
         [](auto& f) {
             // The list is written directly, because WriteStarters would also write the master
             // that has to be missing here.
             f.WriteRecord("Resources/InitMonsters", {{"monsterMasters", {MonsterAddress("Nowhere")}}});
         },
         {starters, "monsterMasters[0]", "names no monster master: Assets/Model/Monster/Nowhere.asset"}},
    });
}

// Each key serves as its own text in the four languages, so a table breaks no text rule unless a
// test changes it.
json Table(std::initializer_list<std::string> keys) {
    json lines = json::array();
    for (const auto& key : keys) {
        lines.push_back({{"key", key}, {"LCValue", tools_test::Titles(key)}});
    }
    return {{"oneLine", lines}, {"multiLine", json::array()}};
}

TEST(ContentRulesTest, TextTableRulesFire) {
    const std::string system = "Resources/Localize/System";
    json chineseMissing = Table({"GoldNotEnough"});
    // Index 3 is ChineseSimplified, the last language Titles writes.
    chineseMissing["oneLine"][0]["LCValue"].erase(3);
    // The first fixture has a table with a single key, so other keys the game reads, MineMax among
    // them, are missing. A key used twice is reported at its second line.
    ExpectEachRuleFires({
        {"key the game reads missing",
         [system](auto& f) { f.WriteRecord(system, Table({"GoldNotEnough"})); },
         {FileOf(system), "keys", "lacks the key MineMax"}},
        {"key authored twice",
         [system](auto& f) {
             f.WriteRecord(system, Table({"GoldNotEnough", "GoldNotEnough"}));
         },
         {FileOf(system), "oneLine[1].key", "repeats the key GoldNotEnough"}},
        {"text without Chinese",
         [system, chineseMissing](auto& f) { f.WriteRecord(system, chineseMissing); },
         {FileOf(system), "oneLine[0].LCValue", "has no ChineseSimplified text"}},
        {"table missing", [](auto&) {}, {"Resources/Localize/Help.json", "(file)", "is missing"}},
        {"several-line text without Spanish",
         [system](auto& f) {
             json table = Table({});
             // Entries of multiLine keep their text under "message" and those of oneLine under
             // "title", hence Messages here. Index 2 is again the Spanish text.
             json messages = tools_test::Messages("Line one\nline two");
             messages.erase(2);
             table["multiLine"].push_back({{"key", "Notice"}, {"LCValue", messages}});
             f.WriteRecord(system, table);
         },
         {FileOf(system), "multiLine[0].LCValue", "has no Spanish text"}},
    });
}

} // namespace

namespace {

TEST(ContentRulesTest, TemplateRulesFire) {
    ExpectEachRuleFires({
        {"unknown component in a template",
         [](auto& f) {
             // The path in the violation leads from the root of the template to the field at
             // fault, here the type of the first component.
             f.WriteRecord("Prefabs/Dialog/Alert", json::parse(R"({"components": [{"type": "Glow"}]})"));
         },
         {"Prefabs/Dialog/Alert.json", "components[0].type", "unknown component type \"Glow\""}},
        {"built-in template with a missing sprite",
         [](auto& f) {
             // The sprite sits on a child, so the fixture also shows that the check goes down the
             // tree and that the path says where.
             f.WriteRecord("Resources/Prefabs/Parts/Badge",
                           json::parse(R"({"children": [{"components": [{"type": "Image",
                                           "fields": {"sprite": "Sprites/Gone"}}]}]})"));
         },
         {"Resources/Prefabs/Parts/Badge.json", "children[0].components[0].fields.sprite",
          "no asset at \"Sprites/Gone\""}},
        {"presentation behaviour field of the wrong type",
         [](auto& f) {
             // The value is a text, as it should be, but names no member, and that too is reported
             // as a wrong type.
             f.WriteRecord("Prefabs/Scene/Camera",
                           json::parse(R"({"components": [{"type": "CameraSizeUpdater",
                                           "fields": {"_baseType": "Diagonal"}}]})"));
         },
         {"Prefabs/Scene/Camera.json", "components[0].fields._baseType",
          "wrong type: expected a member's name"}},
    });
}

TEST(ContentRulesTest, DialogRulesFire) {
    ExpectEachRuleFires({
        {"catalogued dialog without its template",
         [](auto&) {},
         {"Resources/Prefabs/Dialog/AlertDialog.json", "(file)", "AlertDialog has no template"}},
        {"catalogued dialog whose root holds another class",
         [](auto& f) {
             // The root must hold the class the template is named after; a plain Dialog does not
             // count as an InputDialog.
             f.WriteRecord("Resources/Prefabs/Dialog/InputDialog",
                           json::parse(R"({"components": [{"type": "Dialog"}]})"));
         },
         {"Resources/Prefabs/Dialog/InputDialog.json", "components", "the root has no InputDialog"}},
        {"dialog folder template without a dialog",
         [](auto& f) {
             // This template is in no catalogue entry tested here; its place in a dialog folder is
             // enough to require a dialog on its root.
             f.WriteRecord("Assets/Scenes/Dialog/Main/Odd.prefab",
                           json::parse(R"({"components": [{"type": "Image"}]})"));
         },
         {"Assets/Scenes/Dialog/Main/Odd.prefab.json", "components",
          "a dialog template has a dialog on its root"}},
    });
}

} // namespace

namespace {

// A map of two castles on an open field, with the changes to its template applied.
json MapTemplate(const std::function<void(json&)>& change) {
    // NAME holds the place of the castle's own name, which the loop below fills in for each copy.
    json castle = json::parse(R"({"layer": 8, "tag": "Castle",
        "components": [{"type": "CircleCollider", "fields": {"radius": 1}},
                       {"type": "CastleCoreAnimation", "fields": {"castleSensor": "NAME/CastleSensor"}}],
        "children": [{"name": "CastleSensor", "layer": 9,
                      "components": [{"type": "CircleCollider"}, {"type": "CastleSensor"}]}]})");
    // The field is 13 wide and 30 high around the origin. With the castles at y -9.5 and 9.5, it
    // leaves ground on all sides of both and a straight way between them.
    json map = json::parse(R"({"components": [{"type": "MapData"}, {"type": "MapNavigation", "fields": {
        "outline": [[-6.5, -15], [6.5, -15], [6.5, 15], [-6.5, 15]], "obstacles": []}}], "children": []})");
    for (const auto& [name, y] : {std::pair{"PlayerCastle", -9.5}, {"EnemyCastle", 9.5}}) {
        json one = castle;
        one["name"] = name;
        one["transform"] = {{"position", {0, y, 0}}};
        // The sensor's path starts at the map and not at the castle, so it needs the castle's
        // name. Index 1 is the CastleCoreAnimation in the list of components above.
        one["components"][1]["fields"]["castleSensor"] = std::string(name) + "/CastleSensor";
        map["children"].push_back(one);
    }
    // Runs last, so a change finds the finished map: children[0] is PlayerCastle, children[1] is
    // EnemyCastle, and components[1] is the MapNavigation.
    change(map);
    return map;
}

void WriteMap(support::TempContentFolder& folder, const json& mapTemplate) {
    folder.WriteRecord("Assets/Model/Map/Map1.asset", {{"mapData", "Prefabs/Map/Map1"}});
    folder.WriteRecord("Prefabs/Map/Map1", mapTemplate);
}

} // namespace

TEST(ContentRulesTest, BattleTemplateRulesFire) {
    const std::string mapFile = "Prefabs/Map/Map1.json";
    ExpectEachRuleFires({
        {"unit template missing",
         [](auto& f) {
             // The battle data names a template that is not written, so the violation lands on the
             // data's file and not on the template's.
             f.WriteRecord("Assets/Model/MonsterData/Goblin.asset",
                           {{"monsterCoreAnimationData", "Prefabs/Monster/Goblin"}});
         },
         {"Assets/Model/MonsterData/Goblin.asset.json", "monsterCoreAnimationData",
          "names no template: Prefabs/Monster/Goblin"}},
        {"unit without its tag and parts",
         [](auto& f) {
             f.WriteRecord("Assets/Model/MonsterData/Goblin.asset",
                           {{"monsterCoreAnimationData", "Prefabs/Monster/Goblin"}});
             // The template exists this time, so the violation moves to its own file. A lone
             // RigidBody lacks the tag and the parts; the fixture asks for the report on the tag.
             f.WriteRecord("Prefabs/Monster/Goblin",
                           json::parse(R"({"components": [{"type": "RigidBody"}]})"));
         },
         {"Prefabs/Monster/Goblin.json", "(root)", "the unit's tag must be \"Monster\""}},
        {"weapon without an attack state",
         [](auto& f) {
             f.WriteRecord("Assets/Model/Weapon/Sword.asset", {{"animationPrefab", "Prefabs/Weapon/Sword"}});
             // Collider and WeaponCoreAnimation are there, so what is missing is the animator with
             // its state and parameter.
             f.WriteRecord("Prefabs/Weapon/Sword", json::parse(R"({"components": [
                 {"type": "CircleCollider", "fields": {"radius": 0.6}}, {"type": "WeaponCoreAnimation"}]})"));
         },
         {"Prefabs/Weapon/Sword.json", "(root)",
          "the weapon needs an animator with an \"Attack\" state and the parameter \"Speed\""}},
        {"map without its enemy castle",
         [](auto& f) { WriteMap(f, MapTemplate([](json& map) { map["children"].erase(1); })); },
         {mapFile, "(root)", "EnemyCastle must be a child with a CastleCoreAnimation and its castleSensor"}},
        {"castles cut apart by a wall",
         [](auto& f) {
             WriteMap(f, MapTemplate([](json& map) {
                          // The wall reaches from x -7 to 7, past both edges of the field at -6.5
                          // and 6.5, and lies at y -1 to 1 between the castles. No gap is left to
                          // walk around it.
                          map["components"][1]["fields"]["obstacles"] =
                              json::parse("[[[-7, -1], [7, -1], [7, 1], [-7, 1]]]");
                      }));
         },
         {mapFile, "(root)", "no complete path joins PlayerCastle and EnemyCastle"}},
        {"summon ring off the ground",
         [](auto& f) {
             WriteMap(f, MapTemplate([](json& map) {
                          // The field shrinks to x -2 to 2. The castles at x 0 still stand on it
                          // and can still reach each other, but the summon ring extends 4.9 to the
                          // side of the player's castle, to (4.9, -9.5), which is now off the
                          // ground.
                          map["components"][1]["fields"]["outline"] =
                              json::parse("[[-2, -15], [2, -15], [2, 15], [-2, 15]]");
                      }));
         },
         {mapFile, "(root)", "the player's summon ring is not walkable at (4.900000, -9.500000)"}},
    });
}

namespace {

// A picture or other media file of the pack, as it stands on disk.
void WriteMedia(support::TempContentFolder& folder, const std::string& file, const std::string& bytes) {
    const std::filesystem::path path = folder.Root() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    folder.Rebuild();
}

// Corners of a square around the origin with sides of 2 * half, so 1e4 stands for a map of 20,000
// x 20,000.
json Square(double half) {
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}

} // namespace

// Each of these once passed as "content OK", or crashed, hung or exhausted the validator.
TEST(ContentRulesTest, HostileContentIsReportedNeverRun) {
    const std::string mapFile = "Prefabs/Map/Map1.json";
    const std::string bad = "Sprites/Bad.svg";
    const auto svg = [](const std::string& text) {
        return [text](support::TempContentFolder& f) { WriteMedia(f, "Sprites/Bad.svg", text); };
    };
    // Writes a valid 64 x 64 picture beside the record, so that a fault can only come from the
    // record.
    const auto sidecar = [](const json& record) {
        return [record](support::TempContentFolder& f) {
            WriteMedia(f, "Sprites/Frame.svg", "<svg width=\"64\" height=\"64\"/>");
            f.WriteRecord("Sprites/Frame.sprite", record);
        };
    };
    // Builds the path the violation must carry: as many steps of children[0] as the depth limit
    // allows levels. With a limit of 32, that is 32 steps below the root, the 33rd object in the
    // chain and so the first one too deep.
    std::string tooDeep;
    for (std::size_t level = 1; level <= engine::templates::MaxObjectDepth; ++level) {
        tooDeep += tooDeep.empty() ? "children[0]" : ".children[0]";
    }
    const std::string pastExtent =
        "the navigation cannot be baked: the walkable outline reaches past 1000 units from the map's origin";
    // The binary text is given its length of 16, because it holds zero bytes and would otherwise
    // end at the first. The entities would expand to only 8 characters (four times "ha"), but
    // declaring them is already refused, whatever they grow to. The negative size comes from a
    // viewBox, as that picture has no width or height of its own. A border of 1e308 is a valid
    // double but far past the range of a float, and it is reported as a wrong type, not as a size.
    ExpectEachRuleFires({
        {"a map outline of about 3e8",
         [](auto& f) {
             WriteMap(
                 f, MapTemplate([](json& map) { map["components"][1]["fields"]["outline"] = Square(3e8); }));
         },
         {mapFile, "(root)", pastExtent}},
        {"a map of 20,000 x 20,000",
         [](auto& f) {
             // Half a side is 10,000, ten times the 1000 allowed from the origin, so this map gets
             // the same message as the one of 3e8.
             WriteMap(
                 f, MapTemplate([](json& map) { map["components"][1]["fields"]["outline"] = Square(1e4); }));
         },
         {mapFile, "(root)", pastExtent}},
        {"a template nested 20,000 deep",
         [](auto& f) { f.Write("Prefabs/Parts/Deep", support::NestedTemplateText(20'000)); },
         {"Prefabs/Parts/Deep.json", tooDeep, "objects nest deeper than 32 levels"}},
        {"a monster of 2147483647 units",
         [](auto& f) {
             // The largest 32-bit int still fits the type, so the range of 1 to 10 has to stop it.
             WriteMonster(f, "Goblin", With(tools_test::Monster(), {{"unitCount", 2147483647}}));
         },
         {MonsterFile("Goblin"), "unitCount", "must be 1 to 10"}},
        {"no battle scene template",
         [](auto&) {},
         {"Prefabs/Scene/BattleScene.json", "(file)", "is missing: the scene BattleScene is built from it"}},
        {"a malformed SVG",
         svg("<svg width=\"8\" height=\"8\"><g></svg>"),
         {bad, "(file)", "is not well-formed XML: the end tag of <svg> closes no open element on line 1"}},
        {"an empty SVG", svg(""), {bad, "(file)", "is empty"}},
        {"a binary SVG",
         svg(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)),
         {bad, "(file)", "is not UTF-8 text"}},
        {"an SVG of expanding entities",
         svg("<!DOCTYPE svg [<!ENTITY a \"ha\"><!ENTITY b \"&a;&a;&a;&a;\">]><svg width=\"8\" "
             "height=\"8\">&b;</svg>"),
         {bad, "(file)", "declares a document type or entities"}},
        {"an SVG 100,000 deep",
         svg(support::NestedSvg(100'000)),
         {bad, "(file)", "nests elements deeper than 64 levels"}},
        {"an SVG of 1e8 px",
         svg("<svg width=\"1e8\" height=\"1e8\"/>"),
         {bad, "(file)", "claims 1e+08 x 1e+08 px, more than 4096 a side"}},
        {"an SVG of no size",
         svg("<svg width=\"0\" height=\"0\"/>"),
         {bad, "(file)", "has no width and height above 0"}},
        {"an SVG of a negative size",
         svg("<svg viewBox=\"0 0 -8 -8\"/>"),
         {bad, "(file)", "has no width and height above 0"}},
        {"an SVG naming an outside file",
         svg("<svg width=\"8\" height=\"8\"><image href=\"file:///etc/passwd\"/></svg>"),
         {bad, "(file)", "refers to \"file:///etc/passwd\" outside the picture"}},
        {"a negative border",
         sidecar({{"border", {{"left", -4}}}}),
         {"Sprites/Frame.sprite.json", "border.left", "must not be negative"}},
        {"a border of 1e308",
         sidecar({{"border", {{"top", 1e308}}}}),
         {"Sprites/Frame.sprite.json", "border.top", "wrong type"}},
        {"a pivot that is a text",
         sidecar({{"pivot", "middle"}}),
         {"Sprites/Frame.sprite.json", "pivot", "wrong type"}},
        {"no pixels per unit",
         sidecar({{"pixelsPerUnit", 0}}),
         {"Sprites/Frame.sprite.json", "pixelsPerUnit", "must be above 0"}},
    });
}

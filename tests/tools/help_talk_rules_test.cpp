/*
 * Builds a temporary content folder in which the help talks keep the rules, spoils one thing at a
 * time, and compares what CheckHelpTalks reports with the expected file, field and message.
 * WriteTalks lays down the good folder, a test then edits or removes files in it, and ViolationsOf
 * loads the result and runs the check. That order matters, because a later WriteTalks would
 * overwrite the edit. The expected field paths, such as flows[1].nameId, are positions in the
 * record that Talk returns, so reordering its steps breaks the tests.
 */
#include "state/models/help_bit.h"
#include "tests/tools/content_folder.h"
#include "tools/content_pack.h"
#include "tools/help_talk_rules.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds this overload through argument-dependent lookup when a matcher fails. It has to
// stay in Violation's own namespace: inside the anonymous namespace below it would declare a
// different function.
void PrintTo(const Violation& violation, std::ostream* out);

namespace {

using tools_test::json;
using tools_test::Messages;
using tools_test::Titles;

const std::string NamesFile = "Assets/Model/Helps/NameMaster.asset.json";

// Leaves off the .json ending, as the folder's write calls take the address in this form. Use
// TalkFile for the path on disk and for the file named in a violation.
std::string TalkAddress(HelpBit bit) {
    return "Assets/Model/Helps/" + HelpFlgExtentions::TalkReference(bit) + ".asset";
}

std::string TalkFile(HelpBit bit) {
    return TalkAddress(bit) + ".json";
}

// A guide slides in, speaks, and the lord answers.
json Talk() {
    return {{"LCName", Titles("First steps")},
            {"flows", json::array({{{"kind", "ShowLeftCharacer"}, {"characterSprite", "Sprites/Talk/Guide"}},
                                   {{"kind", "Talk"},
                                    {"showCharacterPosition", "Left"},
                                    {"nameId", "Guide"},
                                    {"LCTalk", Messages("Welcome, %Derez%!")}},
                                   {{"kind", "Talk"},
                                    {"showCharacterPosition", "Right"},
                                    {"nameId", "Derez"},
                                    {"LCTalk", Messages("Hello.")}}})}};
}

// The guide's portrait, every help's talk and the speaker names, each keeping every rule.
void WriteTalks(support::TempContentFolder& folder) {
    // The picture has an .svg ending on disk, while the talk refers to it as Sprites/Talk/Guide
    // without one.
    const auto portrait = folder.Root() / "Sprites/Talk/Guide.svg";
    // An ofstream does not create parent folders, so without this the picture would silently not
    // be written.
    std::filesystem::create_directories(portrait.parent_path());
    std::ofstream(portrait) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
    folder.WriteRecord("Assets/Model/Helps/NameMaster.asset",
                       {{"characterNames", json::array({{{"id", "Guide"}, {"LCName", Titles("Guide")}}})}});
    // Doubles the value to visit one bit at a time: 1, 2, 4 and so on, up to and including
    // Junglegora. A help with a higher bit would get no talk here, so the bound must move if one
    // is added.
    for (std::uint64_t value = 1; value <= static_cast<std::uint64_t>(HelpBit::Junglegora); value <<= 1) {
        folder.WriteRecord(TalkAddress(static_cast<HelpBit>(value)), Talk());
    }
}

// Loads the pack on each call, so call it after the last edit to the folder.
Violations ViolationsOf(const support::TempContentFolder& folder) {
    const ContentPack pack(folder.Root());
    Violations out;
    CheckHelpTalks(pack, out);
    return out;
}

// The baseline for the cases below: they only look for one expected violation among those found,
// which means little unless the unedited folder yields none.
TEST(HelpTalkRulesTest, TalksThatKeepEveryRulePass) {
    support::TempContentFolder folder;
    WriteTalks(folder);
    EXPECT_THAT(ViolationsOf(folder), ::testing::IsEmpty());
}

TEST(HelpTalkRulesTest, EachRuleFires) {
    const std::string firstBattle = TalkFile(HelpBit::FirstBattle);
    const std::string junglegora = TalkFile(HelpBit::Junglegora);
    // Each case pairs one edit with the violation it must cause. The edits capture nothing, so
    // they call TalkFile or TalkAddress themselves instead of using the two strings above.
    const struct {
        const char* fault;
        std::function<void(support::TempContentFolder&)> write;
        Violation expected;
    } cases[] = {
        {"talk missing",
         [](auto& f) { std::filesystem::remove(f.Root() / TalkFile(HelpBit::RareChestRate)); },
         {TalkFile(HelpBit::RareChestRate), "(file)", "is missing: the help RareChestRate plays this talk"}},
        {"line without Spanish",
         [](auto& f) {
             json talk = Talk();
             // Entry 2 is the Spanish one. Removing it moves the Chinese entry from 3 to 2, and
             // the report must still name Spanish.
             talk["flows"][2]["LCTalk"].erase(2);
             f.WriteRecord(TalkAddress(HelpBit::Junglegora), talk);
         },
         {junglegora, "flows[2].LCTalk", "has no Spanish text"}},
        {"line left empty in Chinese",
         [](auto& f) {
             json talk = Talk();
             // The entry stays but its text is empty, which has a different message from an absent
             // language.
             talk["flows"][1]["LCTalk"][3]["message"] = "";
             f.WriteRecord(TalkAddress(HelpBit::FirstBattle), talk);
         },
         {firstBattle, "flows[1].LCTalk", "has an empty ChineseSimplified text"}},
        {"title of one character",
         [](auto& f) {
             json talk = Talk();
             // One character but three bytes in UTF-8, so a length counted in bytes would pass the
             // minimum of 2 and this case would fail.
             talk["LCName"][0]["title"] = "竜";
             f.WriteRecord(TalkAddress(HelpBit::FirstBattle), talk);
         },
         {firstBattle, "LCName",
          "the Japanese title is shorter than 2 characters: the help list leaves the talk out"}},
        {"speaker without a name",
         [](auto& f) {
             json talk = Talk();
             talk["flows"][1]["nameId"] = "Stranger";
             f.WriteRecord(TalkAddress(HelpBit::FirstBattle), talk);
         },
         {firstBattle, "flows[1].nameId", "names no speaker of the speaker names: Stranger"}},
        {"portrait that is no picture",
         [](auto& f) {
             json talk = Talk();
             // A path that leads to no picture is reported differently from a path that is absent,
             // which a later case covers by erasing the key.
             talk["flows"][0]["characterSprite"] = "Sprites/Talk/Nobody";
             f.WriteRecord(TalkAddress(HelpBit::FirstBattle), talk);
         },
         {firstBattle, "flows[0].characterSprite", "is no picture of the pack: Sprites/Talk/Nobody"}},
        {"show step without a portrait",
         [](auto& f) {
             json talk = Talk();
             talk["flows"][0].erase("characterSprite");
             f.WriteRecord(TalkAddress(HelpBit::FirstBattle), talk);
         },
         {firstBattle, "flows[0].characterSprite", "is not set"}},
        {"step kind by an unknown number",
         [](auto& f) {
             json talk = Talk();
             // An unknown number and an unknown name take different messages: the number 12 is "no
             // step kind", while "Dance" below is a "wrong type".
             talk["flows"][0]["kind"] = 12;
             f.WriteRecord(TalkAddress(HelpBit::FirstBattle), talk);
         },
         {firstBattle, "flows[0].kind", "is no step kind: the talk would stop there"}},
        {"step kind by an unknown name",
         [](auto& f) {
             json talk = Talk();
             talk["flows"][0]["kind"] = "Dance";
             f.WriteRecord(TalkAddress(HelpBit::FirstBattle), talk);
         },
         {firstBattle, "flows[0].kind", "wrong type"}},
        {"talk without steps",
         [](auto& f) {
             json talk = Talk();
             // Keeps the key and its array type, so that only the emptiness is at issue.
             talk["flows"] = json::array();
             f.WriteRecord(TalkAddress(HelpBit::FirstBattle), talk);
         },
         {firstBattle, "flows", "has no steps"}},
        {"talk that is not JSON",
         [](auto& f) { f.Write(TalkAddress(HelpBit::FirstBattle), "{\"flows\": ["); },
         {firstBattle, "(file)", "is not readable JSON"}},
        {"speaker name without English",
         [](auto& f) {
             json names = {{"characterNames", json::array({{{"id", "Guide"}, {"LCName", Titles("Guide")}}})}};
             names["characterNames"][0]["LCName"].erase(1);
             f.WriteRecord("Assets/Model/Helps/NameMaster.asset", names);
         },
         {NamesFile, "characterNames[0].LCName", "has no English text"}},
        {"speaker names missing",
         [](auto& f) { std::filesystem::remove(f.Root() / NamesFile); },
         {NamesFile, "(file)", "is missing: the talks' speakers are named there"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A new folder for every case keeps one edit from showing up in the next.
        support::TempContentFolder folder;
        WriteTalks(folder);
        c.write(folder);
        // Contains allows further violations, which some edits bring: without the speaker names,
        // for instance, the Guide lines are reported too.
        EXPECT_THAT(ViolationsOf(folder), ::testing::Contains(c.expected));
    }
}

TEST(HelpTalkRulesTest, WithoutTheSpeakerNamesOnlyTheLordCanSpeak) {
    support::TempContentFolder folder;
    WriteTalks(folder);
    // remove returns false without throwing when the path does not exist, so a wrong path would
    // show up only as a failed expectation below.
    std::filesystem::remove(folder.Root() / NamesFile);
    const Violations violations = ViolationsOf(folder);
    EXPECT_THAT(violations, ::testing::Contains(Violation{TalkFile(HelpBit::Ending), "flows[1].nameId",
                                                          "names no speaker of the speaker names: Guide"}));
    // Step 2 is spoken by Derez, who has no entry in the speaker names even in the good folder.
    // Matching on the field alone covers every talk, not just the one for Ending.
    EXPECT_THAT(violations,
                ::testing::Not(::testing::Contains(::testing::Field(&Violation::field, "flows[2].nameId"))));
}

} // namespace

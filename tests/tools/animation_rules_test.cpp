/*
 * Checks the animation and widget picture rules against small packs written to a temporary folder.
 * WriteAnimations lays down a pack that passes, and ViolationsOf reads the folder and collects
 * what the animation rules report. The fault table breaks that pack in one way per case and looks
 * for the exact violation, so the passing test shows that the starting point adds none of its own.
 * The widget test writes its own incomplete atlas instead.
 */
#include "tests/tools/content_folder.h"
#include "tools/animation_rules.h"
#include "tools/content_pack.h"
#include "tools/widget_rules.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

// GoogleTest picks up this overload to print a violation readably when a matcher fails.
void PrintTo(const Violation& violation, std::ostream* out);

namespace {

using tools_test::json;

// Writes an empty square SVG straight to disk without a Rebuild, so the installed asset system is
// not refreshed. The checks here read the folder through their own ContentPack.
void WritePicture(support::TempContentFolder& folder, const std::string& address, int size) {
    const auto file = folder.Root() / (address + ".svg");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\""
                        << size << "\"/>";
}

// Four number styles sharing one digit atlas, and a two-frame reveal without a sound.
void WriteAnimations(support::TempContentFolder& folder) {
    // All ten digits are 24 by 24, since a digit that differs in size from 0 is a violation.
    json sprites = json::array();
    for (int digit = 0; digit < 10; ++digit) {
        const std::string address = "Sprites/Digits/" + std::to_string(digit);
        WritePicture(folder, address, 24);
        sprites.push_back({{"name", std::to_string(digit)}, {"address", address}});
    }
    // The atlas record becomes Sprites/Digits.json, beside the Sprites/Digits folder that holds
    // its pictures.
    folder.WriteRecord("Sprites/Digits", {{"sprites", sprites}});
    for (const char* kind : {"Damage", "AttributeDamage", "HealHP", "HealMP"}) {
        folder.WriteRecord(std::string("Assets/Model/Animation/Number/") + kind + ".asset",
                           {{"numberSpriteAtlas", "Sprites/Digits"}});
    }
    WritePicture(folder, "Sprites/Reveal/0", 64);
    WritePicture(folder, "Sprites/Reveal/1", 64);
    folder.WriteRecord("Assets/Model/Animation/Reveal.asset",
                       {{"sprites", json::array({"Sprites/Reveal/0", "Sprites/Reveal/1"})}});
}

Violations ViolationsOf(const support::TempContentFolder& folder) {
    // Built anew on each call, so it must come after the test has written its faults.
    const ContentPack pack(folder.Root());
    Violations out;
    CheckAnimations(pack, out);
    return out;
}

TEST(AnimationRulesTest, AnimationsThatKeepEveryRulePass) {
    support::TempContentFolder folder;
    WriteAnimations(folder);
    EXPECT_THAT(ViolationsOf(folder), ::testing::IsEmpty());
}

TEST(AnimationRulesTest, EachRuleFires) {
    // Violations name the file rather than the address, hence the .json that WriteRecord appends.
    const std::string reveal = "Assets/Model/Animation/Reveal.asset.json";
    const std::string healMp = "Assets/Model/Animation/Number/HealMP.asset.json";
    // Each case rewrites or removes one file of the passing pack. Redrawing digit 7 at 30 while 0
    // stays at 24, for example, must be reported as a size difference.
    const struct {
        const char* fault;
        std::function<void(support::TempContentFolder&)> write;
        Violation expected;
    } cases[] = {
        {"number style missing",
         [](auto& f) {
             std::filesystem::remove(f.Root() / "Assets/Model/Animation/Number/HealHP.asset.json");
         },
         {"Assets/Model/Animation/Number/HealHP.asset.json", "(file)", "is missing or not a JSON object"}},
        {"atlas missing",
         [](auto& f) {
             f.WriteRecord("Assets/Model/Animation/Number/HealMP.asset",
                           {{"numberSpriteAtlas", "Sprites/None"}});
         },
         {healMp, "numberSpriteAtlas", "names no atlas of the pack: Sprites/None"}},
        {"digit of another size",
         [](auto& f) { WritePicture(f, "Sprites/Digits/7", 30); },
         {healMp, "numberSpriteAtlas", "Sprites/Digits: digit 7 differs in size from 0"}},
        {"frame that is no picture",
         [](auto& f) {
             // Frame 0 stays valid and frame 9 is never written, so the violation has to point at
             // index 1.
             f.WriteRecord("Assets/Model/Animation/Reveal.asset",
                           {{"sprites", json::array({"Sprites/Reveal/0", "Sprites/Reveal/9"})}});
         },
         {reveal, "sprites[1]", "is no picture of the pack: Sprites/Reveal/9"}},
        {"no frames",
         [](auto& f) {
             f.WriteRecord("Assets/Model/Animation/Reveal.asset", {{"sprites", json::array()}});
         },
         {reveal, "sprites", "has no frames"}},
    };
    for (const auto& c : cases) {
        // A new folder per case keeps one fault from leaking into the next, and it is destroyed
        // before the next iteration installs its own.
        support::TempContentFolder folder;
        WriteAnimations(folder);
        c.write(folder);
        // Contains rather than an exact list, because the four number styles share one atlas and a
        // fault in it may be reported for the others as well.
        EXPECT_THAT(ViolationsOf(folder), ::testing::Contains(c.expected)) << c.fault;
    }
}

} // namespace

namespace {

TEST(WidgetPictureRulesTest, AMissingFrameIconOrFaceIsNamed) {
    support::TempContentFolder folder;
    WritePicture(folder, "Sprites/Card/Normal", 8);
    // Normal is complete, Rare points at a picture that is never written, and SuperRare has no
    // entry. With no Sprites/Param record either, one run has to yield all three violations below.
    folder.WriteRecord("Sprites/Card",
                       {{"sprites", json::array({{{"name", "Normal"}, {"address", "Sprites/Card/Normal"}},
                                                 {{"name", "Rare"}, {"address", "Sprites/Card/Gone"}}})}});
    const ContentPack pack(folder.Root());
    Violations out;
    CheckWidgetPictures(pack, out);
    EXPECT_THAT(out, ::testing::Contains(Violation{"Sprites/Card.json", "sprites",
                                                   "has no card frame for the rarity SuperRare"}));
    EXPECT_THAT(out, ::testing::Contains(Violation{"Sprites/Card.json", "sprites",
                                                   "is no picture of the pack: Sprites/Card/Gone"}));
    EXPECT_THAT(out, ::testing::Contains(Violation{"Sprites/Param.json", "(file)",
                                                   "names no atlas of the pack: Sprites/Param"}));
}

} // namespace

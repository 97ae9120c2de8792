/*
 * Builds small content folders from JSON, runs CheckLocalAds over them and compares the violations
 * it returns. ViolationsOf does the building and the run; the tests differ in the document they
 * hand it, which starts from the one Games returns. Changing a single field of that document ties
 * the reported violation to that field.
 */
#include "tests/tools/content_folder.h"
#include "tools/content_pack.h"
#include "tools/local_ad_rules.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

// Declared beside Violation at global scope, where GoogleTest finds it by argument-dependent
// lookup and prints a violation as text when a matcher fails.
void PrintTo(const Violation& violation, std::ostream* out);

namespace {

using tools_test::json;

constexpr const char* Address = "Assets/Model/LocalAd/LocalAdMaster.asset";
constexpr const char* File = "Assets/Model/LocalAd/LocalAdMaster.asset.json";

// Two games, one of them without links, each with its picture.
json Games() {
    return {{"adData", json::array({{{"androidURL", "https://castle-cards.invalid/games/a"},
                                     {"iosURL", "http://castle-cards.invalid/games/a"},
                                     {"image", "Sprites/LocalAd/A"}},
                                    {{"image", "Sprites/LocalAd/B"}}})}};
}

// A null master leaves the record unwritten, which gives the case of a missing file. Both pictures
// are written either way, so a violation about a picture comes from the name in the document.
Violations ViolationsOf(const json& master) {
    support::TempContentFolder folder;
    for (const char* picture : {"Sprites/LocalAd/A", "Sprites/LocalAd/B"}) {
        const auto file = folder.Root() / (std::string(picture) + ".svg");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1536" height="180"/>)";
    }
    if (!master.is_null()) {
        folder.WriteRecord(Address, master);
    }
    // Comes after the last write and before the pack opens the folder.
    folder.Rebuild();
    const ContentPack pack(folder.Root());
    Violations out;
    CheckLocalAds(pack, out);
    return out;
}

TEST(LocalAdRulesTest, GamesWithWebLinksOrNoneAndTheirPicturesPass) {
    EXPECT_THAT(ViolationsOf(Games()), ::testing::IsEmpty());
}

TEST(LocalAdRulesTest, EachRuleFires) {
    const auto withFirst = [](const char* field, const char* value) {
        json master = Games();
        master["adData"][0][field] = value;
        return master;
    };
    const struct {
        const char* fault;
        json master;
        Violation expected;
    } cases[] = {
        {"no master", nullptr, {File, "(file)", "is missing or not a JSON object"}},
        {"a script link",
         withFirst("androidURL", "javascript:alert(1)"),
         {File, "adData[0].androidURL", "must be empty or an http or https address"}},
        {"another scheme",
         withFirst("iosURL", "ftp://castle-cards.invalid/a"),
         {File, "adData[0].iosURL", "must be empty or an http or https address"}},
        {"no host",
         withFirst("androidURL", "https://"),
         {File, "adData[0].androidURL", "must be empty or an http or https address"}},
        {"a link with a space",
         withFirst("androidURL", "https://castle-cards.invalid/a b"),
         {File, "adData[0].androidURL", "must be empty or an http or https address"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Contains lets other violations stand beside the expected one.
        EXPECT_THAT(ViolationsOf(c.master), ::testing::Contains(c.expected));
    }
    // The second game has no links, so a single violation also shows that absent links are
    // accepted.
    json missingPicture = Games();
    missingPicture["adData"][1]["image"] = "Sprites/LocalAd/None";
    const Violations out = ViolationsOf(missingPicture);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].file, File);
    EXPECT_EQ(out[0].field, "adData[1].image");
}

} // namespace

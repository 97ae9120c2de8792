/*
 * Checks that a link turns an asset address into a master when it is first asked for. The test
 * writes JSON assets into a temporary folder, makes an asset system over it the global one, and
 * follows links from there.
 */
#include "state/master_link.h"
#include "tests/support/captured_log.h"
#include "tests/support/temp_data_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

struct UnitMaster : IResourceMaster {
    static constexpr std::string_view ClassName = "UnitMaster";
    int cost = 3;
    // A link to its own type lets two masters point at each other.
    MasterLink<UnitMaster> summon;
    void ReadFields(engine::JsonFields& fields) override {
        fields.Field("cost", cost).Field("summon", summon);
    }
};

TEST(MasterLinkTest, LinkedMastersAreReadOnFirstUseEvenInACycle) {
    support::TempDataFolder folder;
    support::CapturedLog log;
    const auto content = folder.Data() / "content" / "Assets/Model/Unit";
    std::filesystem::create_directories(content);
    // The file name adds .json to the address that links use.
    std::ofstream(content / "Bat.asset.json")
        << R"({"cost": 1, "summon": "Assets/Model/Unit/Vampire.asset"})";
    std::ofstream(content / "Vampire.asset.json")
        << R"({"cost": 6, "summon": "Assets/Model/Unit/Bat.asset"})";
    std::ofstream(content / "Odd.asset.json")
        << R"({"cost": 2, "summon": "Assets/Model/Unit/Nowhere.asset"})";
    engine::AssetSystem assets(folder.Data() / "content");
    engine::SetAssets(&assets);

    MasterLink<UnitMaster> bat("Assets/Model/Unit/Bat.asset");
    const auto master = bat.Get();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->name, "Bat");
    ASSERT_NE(master->summon.Get(), nullptr);
    EXPECT_EQ(master->summon.Get()->cost, 6);
    // Bat leads to Vampire and back to Bat; reading links eagerly would never end.
    EXPECT_EQ(master->summon.Get()->summon.Get()->name, "Bat");
    EXPECT_EQ(bat.Get(), master) << "read once";

    const auto odd = MasterLink<UnitMaster>("Assets/Model/Unit/Odd.asset").Get();
    ASSERT_NE(odd, nullptr);
    // A missing target gives null and a log line, while the master holding the link still loads.
    EXPECT_EQ(odd->summon.Get(), nullptr);
    EXPECT_TRUE(log.Contains("Asset address not in the catalogue: Assets/Model/Unit/Nowhere.asset"));
    EXPECT_FALSE(MasterLink<UnitMaster>().IsSet());
    // The global pointer refers to a local object, so it is cleared before that object dies.
    engine::SetAssets(nullptr);
}

} // namespace

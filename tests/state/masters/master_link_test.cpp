/*
 * Checks that a MasterLink turns an address into its master when asked, hands back the same object
 * on later calls, and copes with circular, unresolvable and empty links.
 */
#include "state/masters/master_link.h"
#include "tests/support/captured_log.h"
#include "tests/support/temp_content_folder.h"

#include <gtest/gtest.h>

namespace {

// A master that links to its own type, so MasterLink has to compile while UnitMaster is still
// incomplete.
struct UnitMaster : IResourceMaster {
    static constexpr std::string_view ClassName = "UnitMaster";
    int cost = 3;
    MasterLink<UnitMaster> summon;
    void ReadFields(engine::JsonFields& fields) override {
        fields.Field("cost", cost).Field("summon", summon);
    }
};

TEST(MasterLinkTest, LinkedMastersAreReadOnFirstUseEvenInACycle) {
    support::TempContentFolder content;
    support::CapturedLog log;
    content.Write("Assets/Model/Unit/Bat.asset",
                  R"({"cost": 1, "summon": "Assets/Model/Unit/Vampire.asset"})");
    content.Write("Assets/Model/Unit/Vampire.asset",
                  R"({"cost": 6, "summon": "Assets/Model/Unit/Bat.asset"})");
    content.Write("Assets/Model/Unit/Odd.asset",
                  R"({"cost": 2, "summon": "Assets/Model/Unit/Nowhere.asset"})");

    // Bat and Vampire summon each other. Loading must not resolve links itself, or reading either
    // one would never end.
    MasterLink<UnitMaster> bat("Assets/Model/Unit/Bat.asset");
    const auto master = bat.Get();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->name, "Bat");
    ASSERT_NE(master->summon.Get(), nullptr);
    EXPECT_EQ(master->summon.Get()->cost, 6);
    EXPECT_EQ(master->summon.Get()->summon.Get()->name, "Bat");
    EXPECT_EQ(bat.Get(), master) << "read once";

    // The broken link does not spoil its owner: Odd loads, and only its summon is null, with the
    // address logged.
    const auto odd = MasterLink<UnitMaster>("Assets/Model/Unit/Odd.asset").Get();
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->summon.Get(), nullptr);
    EXPECT_TRUE(log.Contains("Asset address not in the catalogue: Assets/Model/Unit/Nowhere.asset"));
    EXPECT_FALSE(MasterLink<UnitMaster>().IsSet());
}

} // namespace

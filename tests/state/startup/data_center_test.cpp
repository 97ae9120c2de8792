/*
 * Checks that DataCenter reports the tutorial until a loaded saved game has reached stage 4 at
 * least once.
 */
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "tests/support/fresh_run.h"
#include "tests/support/temp_content_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DataCenterTest, EveryRunIsTheTutorialUntilTheCastleReachesStageFour) {
    support::TempContentFolder content;
    // The game and the loaded flag are static, so the run has to begin without them.
    const support::FreshRun run;
    content.Write(
        "Resources/CastleDataMaster",
        R"({"enemyCastleLevels": [{"level": 9, "castleMaster": "Assets/Model/CastleMaster/Keep.asset"}]})");
    EXPECT_TRUE(DataCenter::IsTutorial()) << "no saved game";
    DataCenter::data = std::make_shared<GameData>();

    EXPECT_TRUE(DataCenter::IsTutorial()) << "not loaded";
    DataCenter::loaded = true;
    Castle& castle = DataCenter::data->castle;
    // Rewards add to the stage: 3, then 4, then back to 0. The answer follows the best stage
    // reached, so the last reward does not bring the tutorial back.
    castle.AddReward(3, 0, 0, true);
    EXPECT_TRUE(DataCenter::IsTutorial()) << "best stage 3";
    castle.AddReward(1, 0, 0, true);
    EXPECT_FALSE(DataCenter::IsTutorial()) << "best stage 4";
    castle.AddReward(-4, 0, 0, true);
    EXPECT_FALSE(DataCenter::IsTutorial()) << "the best stage never decreases";
}

} // namespace

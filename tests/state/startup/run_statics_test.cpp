/*
 * Checks that one ResetRunStatics call returns static state from several unrelated classes to its
 * starting values. The test first moves the statics away from those values, then resets once and
 * reads them back.
 */
#include "engine/run_statics.h"
#include "state/masters/monster_master.h"
#include "state/models/game_data.h"
#include "state/models/model.h"
#include "state/persist/file_utils.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/startup/player_status.h"
#include "state/startup/scene_watcher.h"
#include "tests/support/fake_clock.h"
#include "tests/support/services/recording_notices.h"
#include "tests/support/services/recording_sounds.h"

#include <gtest/gtest.h>

namespace {

TEST(RunStaticsTest, OneCallPutsEveryStaticOfTheGameBackToItsFirstState) {
    support::FakeClock clock;
    // Each value set from here on differs from its starting value; otherwise the check after the
    // reset would pass without proving a thing.
    DataCenter::data = std::make_shared<GameData>();
    DataCenter::loaded = true;
    DataCenter::startLoading = true;
    DataCenter::SetNetworkTime(clock.now, clock.now);
    Model::PooLResourceMasters.push_back(std::make_shared<MonsterMaster>());
    FileUtils::persistentDataPath = "/somewhere";
    // Both recorders are still alive after the reset, so it is the reset and not their destructors
    // that empties the slots.
    support::RecordingSounds sounds;
    services::Services::Install(sounds);
    support::RecordingNotices notices;
    services::Services::Install(notices);
    PlayerStatus::AdTapTime = clock.now;
    PlayerStatus::PlayOtherSENow = true;
    PlayerStatus::UsingCamera = true;
    SceneWatcher::BeforeAdShowTime = 3;
    SceneWatcher::Enable = false;
    SceneWatcher::EnableAdBanner = false;

    engine::ResetRunStatics();

    EXPECT_EQ(DataCenter::data, nullptr);
    EXPECT_FALSE(DataCenter::loaded);
    EXPECT_FALSE(DataCenter::startLoading);
    EXPECT_FALSE(DataCenter::IsGotNetwordTime());
    EXPECT_TRUE(Model::PooLResourceMasters.empty());
    EXPECT_TRUE(FileUtils::persistentDataPath.empty());
    // An installed port is returned by reference, so comparing addresses tells whether the
    // recorder still holds the slot.
    EXPECT_NE(&services::Services::Sounds(), &sounds);
    EXPECT_NE(&services::Services::Notices(), &notices);
    EXPECT_FALSE(PlayerStatus::AdTapTime);
    EXPECT_FALSE(PlayerStatus::PlayOtherSENow);
    EXPECT_FALSE(PlayerStatus::UsingCamera);
    EXPECT_EQ(SceneWatcher::BeforeAdShowTime, 0);
    // These two start as true, so a reset that merely cleared everything to zero would fail here.
    EXPECT_TRUE(SceneWatcher::Enable);
    EXPECT_TRUE(SceneWatcher::EnableAdBanner);
}

} // namespace

#include "engine/run_statics.h"
#include "state/hooks/game_hooks.h"
#include "state/hooks/startup_hooks.h"
#include "state/masters/monster_master.h"
#include "state/models/game_data.h"
#include "state/models/model.h"
#include "state/persist/file_utils.h"
#include "state/startup/data_center.h"
#include "state/startup/player_status.h"
#include "state/startup/scene_watcher.h"
#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(RunStaticsTest, OneCallPutsEveryStaticOfTheGameBackToItsFirstState) {
    support::FakeClock clock;
    DataCenter::data = std::make_shared<GameData>();
    DataCenter::loaded = true;
    DataCenter::startLoading = true;
    DataCenter::SetNetworkTime(clock.now, clock.now);
    Model::PooLResourceMasters.push_back(std::make_shared<MonsterMaster>());
    FileUtils::persistentDataPath = "/somewhere";
    StartupHooks::Instance().playMenuSe = [](const std::string&, float) {};
    GameHooks::Instance().showAlert = [](const std::string&) {};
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
    EXPECT_FALSE(StartupHooks::Instance().playMenuSe);
    EXPECT_FALSE(GameHooks::Instance().showAlert);
    EXPECT_FALSE(PlayerStatus::AdTapTime);
    EXPECT_FALSE(PlayerStatus::PlayOtherSENow);
    EXPECT_FALSE(PlayerStatus::UsingCamera);
    EXPECT_EQ(SceneWatcher::BeforeAdShowTime, 0);
    EXPECT_TRUE(SceneWatcher::Enable);
    EXPECT_TRUE(SceneWatcher::EnableAdBanner);
}

} // namespace

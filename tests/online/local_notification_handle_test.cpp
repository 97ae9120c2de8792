/*
 * Checks which notifications are handed to the platform for a saved game: one for the recovered
 * attacks and one for a full mine. A recording service takes the place of the real one, so each
 * test brings the game into a state, calls Set and reads the recorded list. The texts come from
 * localization data written by the fixture, and the delays are measured against the current UTC
 * time. The recovery notice also depends on the network time, which tests set or clear themselves.
 */
#include "online/notifications/local_notification_handle.h"
#include "platform/recording_notification_service.h"
#include "state/masters/building_master.h"
#include "state/models/building.h"
#include "state/text/localize_master.h"
#include "state/util/network_clock.h"
#include "state/util/util.h"
#include "tests/state/startup/startup_fixture.h"

namespace {

using Handle = online::LocalNotificationHandle;

// The notifications of a loaded saved game, recorded instead of shown, with the channel's and the
// notices' texts in English.
class LocalNotificationHandleTest : public StartupTest {
protected:
    // The order matters: the texts are written, the content is rebuilt and the language chosen
    // before ReflashAll takes the texts in. The %1 in MineMax is the place where the mine's pool
    // value appears.
    LocalNotificationHandleTest() {
        content_.Write("Resources/Localize/System", R"json({"oneLine": [
            {"key": "RecoveryAttackCountTitle", "LCValue": [{"language": "English", "title": "Attacks recovered"}]},
            {"key": "RecoveryAttackCount", "LCValue": [{"language": "English", "title": "Full again"}]},
            {"key": "MineMax", "LCValue": [{"language": "English", "title": "Mine full (%1)"}]},
            {"key": "NormalChannel", "LCValue": [{"language": "English", "title": "Notices"}]},
            {"key": "NormalChanelDescription", "LCValue": [{"language": "English", "title": "About it"}]}]})json");
        content_.Rebuild();
        Localization::SetCurrentLanguage(Language::English);
        LocalizeMaster::ReflashAll();
    }

    // The reward raises the castle's attacks by 5. Use this where a test needs a game that is past
    // its start; the game must not be loaded before.
    void LoadPastTheTraining() {
        LoadGame();
        Game().castle.AddReward(5, 0, 0, true);
    }
    // Both arguments are the same moment, so the network time is known and agrees with the
    // device's.
    static void TrustTime() { NetworkClock::SetNetworkTime(engine::UtcNow(), engine::UtcNow()); }
    // One attack spent, its recovery running for the seconds given.
    void SpendAnAttack(double secondsAgo) {
        // A failed ASSERT in a helper leaves the helper and not the test, which would go on with
        // all attacks in place.
        ASSERT_TRUE(Game().castle.UseAttackCount());
        Game().castle.UpdateTimes();
        // Stepping frames lets the time pass through the running game; a fraction of a frame is
        // cut off.
        Step(static_cast<int>(secondsAgo * FramesPerSecond));
    }
    // Builds a level 1 mine by hand and puts it into the loaded game. The pointer is returned so
    // that a test can ask the same mine for its MaxPoolValue.
    std::shared_ptr<Building> BuildMine(const std::string& name) {
        auto master = std::make_shared<BuildingMaster>();
        master->name = "Mine";
        auto mine = std::make_shared<Building>();
        mine->SetMasterNoSync(master);
        mine->level = 1;
        mine->name = name;
        Game().AddBuilding(mine);
        return mine;
    }
    // Seconds from now until the notice is due; a time already past would come out negative.
    double DelayOf(const platform::Notification& notification) const {
        return engine::SecondsBetween(engine::UtcNow(), notification.fireTime);
    }

    // Must stay declared before handle_, which is built on it.
    platform::RecordingNotificationService service_;
    Handle handle_{service_};
};

TEST(NotificationDataTest, ADelayOfZeroOrLessBecomesThreeMinutes) {
    // The first element names the pair type, and the plain braces after it are converted to that.
    // 1 is the smallest delay kept as given, while 0 and -40 both become 180 s.
    for (const auto& [given, kept] : {std::pair{0, 180}, {-40, 180}, {1, 1}, {300, 300}}) {
        EXPECT_EQ(Handle::NotificationData("t", "m", given, Handle::NormalCannelId).elapsedTime, kept)
            << given;
    }
}

TEST_F(LocalNotificationHandleTest, TheChannelIsRegisteredWithItsTextsAndClearingCancelsEverything) {
    handle_.Load();
    // The size is asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(service_.channels.size(), 1u);
    const platform::NotificationChannel& channel = service_.channels[0];
    EXPECT_EQ(channel.id, "NormalCannelId");
    EXPECT_EQ(channel.name, "Notices");
    EXPECT_EQ(channel.description, "About it");
    EXPECT_EQ(channel.importance, platform::NotificationChannel::Importance::High);
    EXPECT_TRUE(channel.showBadge);

    handle_.Clear();
    EXPECT_EQ(service_.cancels, 1);
}

TEST_F(LocalNotificationHandleTest, NothingIsScheduledBeforeTheLoadOrWithFullAttacksAndNoMine) {
    // The first call runs without a loaded game and must simply do nothing. The second has a game
    // and a known time, but no attack is missing and there is no mine to fill.
    handle_.Set();
    EXPECT_TRUE(service_.scheduled.empty()) << "not loaded";
    LoadPastTheTraining();
    TrustTime();
    handle_.Set();
    EXPECT_TRUE(service_.scheduled.empty());
}

TEST_F(LocalNotificationHandleTest, TheAttacksComeFirstWithBadgeOneAndTheMineTwelveHoursLater) {
    LoadPastTheTraining();
    TrustTime();
    // The recovery has already run for 300 s, and the notice is then expected about 300 s ahead.
    SpendAnAttack(300);
    const auto mine = BuildMine("Gold Pit");
    handle_.Set();

    ASSERT_EQ(service_.scheduled.size(), 2u);
    const platform::Notification& attacks = service_.scheduled[0];
    EXPECT_EQ(attacks.title, "Attacks recovered");
    EXPECT_EQ(attacks.text, "Full again");
    // The tolerance is a full second because the recovery is counted in whole seconds. The mine's
    // delay below, 12 x 3600 = 43200 s, is held to a tenth.
    EXPECT_NEAR(DelayOf(attacks), 300, 1) << "whole seconds of recovery";
    EXPECT_EQ(attacks.badge, 1);
    const platform::Notification& full = service_.scheduled[1];
    EXPECT_EQ(full.title, "Gold Pit");
    EXPECT_EQ(full.text, "Mine full (" + Util::ConvertShowGold(mine->MaxPoolValue()) + ")");
    EXPECT_NEAR(DelayOf(full), 43200, 0.1);
    EXPECT_EQ(full.badge, 2);
    for (const platform::Notification& notification : service_.scheduled) {
        EXPECT_EQ(notification.channelId, "NormalCannelId");
        EXPECT_EQ(notification.smallIcon, "icon_small");
        EXPECT_EQ(notification.largeIcon, "icon_large");
    }
}

TEST_F(LocalNotificationHandleTest, WithoutTheTrustedTimeOnlyTheMineIsScheduled) {
    LoadPastTheTraining();
    TrustTime();
    SpendAnAttack(60);
    BuildMine("Gold Pit");
    // Cleared after the attack is spent, so there is a recovery to announce and just the time to
    // count it by is gone.
    NetworkClock::ClearNetworkTime();
    handle_.Set();
    ASSERT_EQ(service_.scheduled.size(), 1u) << "a recovery that cannot be counted is not guessed at";
    EXPECT_EQ(service_.scheduled[0].title, "Gold Pit");
    // Badges number the notices that are really scheduled: with the attacks left out, the mine
    // gets 1 instead of 2.
    EXPECT_EQ(service_.scheduled[0].badge, 1);
}

} // namespace

/*
 * Runs the SceneWatcher component frame by frame against recording services and checks its banner,
 * rewards, saves, unloading, input and restart. AddDriver puts the component on a scene, and
 * StartDriver steps on until its set-up has made a banner. Step moves the fake device clock along
 * with the frames, while pump_.Step leaves the clock standing, so a test can hold a time limit
 * exactly. Reward ticks also need the trusted time, which TrustTime hands in.
 */
#include "engine/component.h"
#include "engine/random.h"
#include "engine/world.h"
#include "state/startup/liftable_panel.h"
#include "tests/state/startup/startup_fixture.h"
#include "tests/support/services/recording_banner.h"
#include "tests/support/services/recording_front_end.h"
#include "tests/support/services/recording_notices.h"
#include "tests/support/services/recording_scenes.h"
#include "tests/support/services/recording_sounds.h"
#include "tests/support/time_server.h"

#include <vector>

namespace {

std::string_view Key(PlayerPrefsKeys key) {
    return ToString(key);
}

class TestPanel final : public engine::Component, public LiftablePanel {
public:
    engine::Vector2 OffsetMin() const override { return offsetMin; }
    void SetOffsetMin(engine::Vector2 value) override { offsetMin = value; }
    engine::Vector2 offsetMin{0, 0};
};

// The driver on the frame pump, with a recording banner, notices, front end and sounds, and the
// banner kept out of the splash, title, battle and shop scenes. Its time request goes to a silent
// server on loopback; the tests hand the trusted time in themselves.
class SceneWatcherTest : public StartupTest {
protected:
    SceneWatcherTest() {
        timeServer_.SetReply(support::TimeServer::Kind::Silent);
        folder_.WriteSettings(R"({"timeServers": [")" + timeServer_.Address() + R"("]})");
        for (const char* scene : {"SplashScene", "TitleScene", "MainScene", "BattleScene", "ShopScene"}) {
            World().Scenes().Register(scene, [](engine::World&) {});
        }
        scenes_.withoutBanner = {"SplashScene", "TitleScene", "BattleScene", "ShopScene"};
        services::Services::Install(banners_);
        services::Services::Install(notices_);
        services::Services::Install(frontEnd_);
        services::Services::Install(sounds_);
        services::Services::Install(scenes_);
    }

    engine::World& World() { return pump_.GetWorld(); }

    // Opens the scene and puts the driver on it, without stepping.
    SceneWatcher& AddDriver(const char* scene = "MainScene") {
        World().LoadScene(scene);
        // The frame carries out the scene load first, so the driver's object is made in the new
        // scene and not in the one being left.
        pump_.Step();
        return World().CreateObject("SceneWatcher").AddComponent<SceneWatcher>();
    }
    // The driver loaded the game and ran its one-time set-up.
    void StartDriver(const char* scene = "MainScene") {
        AddDriver(scene);
        // The banner's creation is the sign that the set-up is done. 100 frames, about 1.6 s,
        // bound the wait for a driver that never gets there.
        for (int frame = 0; frame < 100 && banners_.last == nullptr; ++frame) {
            Step();
        }
        ASSERT_NE(banners_.last, nullptr);
        banner_ = banners_.last;
    }
    // The trusted clock holds the device's UTC time from now on.
    static void TrustTime() {
        const engine::DateTime now = engine::UtcNow();
        DataCenter::SetNetworkTime(engine::DateTime{now.ticks, engine::DateTimeKind::Unspecified}, now);
    }
    // Leaves the app and comes back, as the window's focus does.
    void PauseAndResume() {
        // No frame runs between the two calls. Leaving stores a pending banner tap in the
        // preferences under AdTapTime, and tests that need reward ticks afterwards hand the
        // trusted time in again.
        World().SetApplicationPaused(true);
        World().SetApplicationPaused(false);
    }
    // A new game counts as in the tutorial, which keeps the banner away; this reward ends that.
    // The game has to be loaded first.
    void LeaveTutorial() { Game().castle.AddReward(5, 0, 0, true); }

    // The sounds' frames.
    std::vector<std::uint64_t> SoundFrames() const {
        std::vector<std::uint64_t> frames;
        for (const auto& sound : sounds_.menu) {
            frames.push_back(sound.frame);
        }
        return frames;
    }

    support::TimeServer timeServer_;
    support::RecordingBanner banners_;
    support::RecordingBannerController* banner_ = nullptr;
    support::RecordingNotices notices_;
    support::RecordingFrontEnd frontEnd_;
    support::RecordingSounds sounds_{World()};
    support::RecordingScenes scenes_{World()};
};

TEST_F(SceneWatcherTest, AChanceSeedMakesTheDrawsAfterTheLoadRepeat) {
    SceneWatcher::ChanceSeed = 1234;
    StartDriver();
    // A second generator with the same seed gives the expected row. The comparison begins at its
    // first number, so nothing may draw between the seeding and the end of StartDriver.
    engine::DefaultRandom expected;
    expected.Seed(1234);
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(engine::GetRandom().Range(0, 1'000'000), expected.Range(0, 1'000'000)) << draw;
    }
}

TEST_F(SceneWatcherTest, AnAdTapPaysOnlyEightSecondsAfterItAndAtMostOncePerHour) {
    StartDriver();
    // A new game's last reward lies a day back.
    SceneWatcher::TapAdBanner();
    Step(5 * FramesPerSecond);
    PauseAndResume();
    TrustTime();
    EXPECT_TRUE(PlayerPrefsEx::GetDateTime(Key(PlayerPrefsKeys::AdTapTime)));

    // 5 s + 2.5 s = 7.5 s is short of the 8 s wait, and one second more makes 8.5 s. The day since
    // the last reward has 24 whole hours, cut to the limit of 12, so 500 becomes 512.
    Step(2 * FramesPerSecond + FramesPerSecond / 2);
    EXPECT_EQ(Game().GetPrayer(), 500) << "7.5 s after the tap";
    Step(FramesPerSecond);
    EXPECT_EQ(Game().GetPrayer(), 512);
    ASSERT_EQ(notices_.prayers.size(), 1u);
    EXPECT_EQ(notices_.prayers[0].source, services::NoticesPort::PrayerSource::AD);
    EXPECT_EQ(notices_.prayers[0].prayers, 12);
    EXPECT_FALSE(PlayerPrefsEx::GetDateTime(Key(PlayerPrefsKeys::AdTapTime)));

    // Within the hour: nothing, and the tap is forgotten.
    SceneWatcher::TapAdBanner();
    PauseAndResume();
    TrustTime();
    Step(9 * FramesPerSecond);
    EXPECT_EQ(Game().GetPrayer(), 512);
    EXPECT_EQ(notices_.prayers.size(), 1u);
    EXPECT_FALSE(PlayerPrefsEx::GetDateTime(Key(PlayerPrefsKeys::AdTapTime)));
}

TEST_F(SceneWatcherTest, AnAdTapPaysByTheWholeHoursSinceTheLastReward) {
    struct Case {
        double hoursBack;
        int prayers;
    };
    StartDriver();
    TrustTime();
    for (const Case& c :
         {Case{1.5, 3}, Case{2.99, 3}, Case{3, 3}, Case{7.9, 7}, Case{12, 12}, Case{40, 12}}) {
        SCOPED_TRACE(c.hoursBack);
        notices_.prayers.clear();
        // The tap lies 9 s back, beyond the 8 s wait, and the last reward hoursBack before the
        // tap. The pay is the whole hours between, held within 3 and 12: 1.5 h gives 1 and is
        // raised to 3, 7.9 h gives 7, 40 h is cut to 12.
        Game().lastAdTapTime = engine::UtcNow().AddSeconds(-c.hoursBack * 3600 - 9);
        PlayerPrefsEx::SetDateTime(Key(PlayerPrefsKeys::AdTapTime), engine::UtcNow().AddSeconds(-9));
        Step(FramesPerSecond / 2);
        ASSERT_EQ(notices_.prayers.size(), 1u);
        EXPECT_EQ(notices_.prayers[0].prayers, c.prayers);
    }
}

TEST_F(SceneWatcherTest, TheReviewRewardNeedsStrictlyMoreThanTenSeconds) {
    StartDriver();
    TrustTime();
    const std::string_view dateKey = Key(PlayerPrefsKeys::ReviewWriteDate);
    const std::string_view flagKey = Key(PlayerPrefsKeys::ReviewWriteFlg);

    // The device clock stands still while the ticks run.
    PlayerPrefsEx::SetDateTime(dateKey, engine::UtcNow().AddSeconds(-10));
    // Step would add 1/64 s per frame, and the 10 s could grow past the limit before a tick looked
    // at them.
    pump_.Step(FramesPerSecond);
    EXPECT_TRUE(notices_.prayers.empty());
    // A stay that was too short uses up the date but leaves the flag unset, so a later one can
    // still pay.
    EXPECT_FALSE(PlayerPrefsEx::GetDateTime(dateKey));
    EXPECT_FALSE(PlayerPrefsEx::GetBool(flagKey));

    PlayerPrefsEx::SetDateTime(dateKey, engine::UtcNow().AddSeconds(-10.001));
    pump_.Step(FramesPerSecond);
    ASSERT_EQ(notices_.prayers.size(), 1u);
    EXPECT_EQ(notices_.prayers[0].source, services::NoticesPort::PrayerSource::Review);
    EXPECT_EQ(Game().GetPrayer(), 540);
    EXPECT_TRUE(PlayerPrefsEx::GetBool(flagKey));

    // Once per device.
    PlayerPrefsEx::SetDateTime(dateKey, engine::UtcNow().AddSeconds(-60));
    pump_.Step(FramesPerSecond);
    EXPECT_EQ(Game().GetPrayer(), 540);
}

TEST_F(SceneWatcherTest, WithoutATrustedTimeNoTickRunsAndRewardsWait) {
    StartDriver();
    // 60 s are far past the 8 s wait, so the missing trusted time is what holds the reward back.
    PlayerPrefsEx::SetDateTime(Key(PlayerPrefsKeys::AdTapTime), engine::UtcNow().AddSeconds(-60));
    Step(5 * FramesPerSecond);
    EXPECT_TRUE(notices_.prayers.empty());
    EXPECT_TRUE(PlayerPrefsEx::GetDateTime(Key(PlayerPrefsKeys::AdTapTime)));
}

TEST_F(SceneWatcherTest, TheBannerWaitsTwoSecondsCountedPerDecision) {
    StartDriver();
    LeaveTutorial();
    // A new game stores a switch time a day old, which would keep the banner away however long the
    // wait.
    engine::GetPreferences().DeleteKey(Key(PlayerPrefsKeys::AdHideTime));
    SceneWatcher::BeforeAdShowTime = 0;
    // Two decisions a frame without a banner: the 2 s pass in 64 frames.
    Step(FramesPerSecond);
    EXPECT_FALSE(banner_->shown);
    // 2 x 64 x 1/64 s = 2 s, and 1/64 has no rounding in a float, so the sum can be compared
    // exactly. Reaching 2 s does not show the banner yet; the next frame does.
    EXPECT_EQ(SceneWatcher::BeforeAdShowTime, 2.0f);
    Step();
    EXPECT_TRUE(banner_->shown);
}

TEST_F(SceneWatcherTest, TheBannerFollowsTheSwitchForTwoHoursAndNeverShowsInFourScenes) {
    // A negative switchedOffSecondsAgo stands for no stored time at all. With a stored time the
    // banner still shows below 2 h (1 h 59 min is 7140 s against 7200) and is gone at exactly 2 h.
    struct Case {
        const char* scene;
        double switchedOffSecondsAgo;
        bool shown;
    };
    const Case cases[] = {
        {"MainScene", 1 * 3600 + 59 * 60, true},
        {"MainScene", 2 * 3600, false},
        {"MainScene", -1, true},
        {"SplashScene", -1, false},
        {"TitleScene", -1, false},
        {"BattleScene", -1, false},
        {"ShopScene", -1, false},
    };
    StartDriver();
    LeaveTutorial();
    SceneWatcher::BeforeAdShowTime = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.switchedOffSecondsAgo));
        World().LoadScene(c.scene);
        if (c.switchedOffSecondsAgo < 0) {
            engine::GetPreferences().DeleteKey(Key(PlayerPrefsKeys::AdHideTime));
        } else {
            // The settings screen stores local time; the comparison is between instants.
            clock_.offsetSeconds = 9 * 3600;
            // Local time runs 9 h ahead here. By its digits alone, a time stored 2 h ago would
            // seem to lie 7 h in the future; as an instant it is 2 h old and keeps the banner
            // away.
            PlayerPrefsEx::SetDateTime(Key(PlayerPrefsKeys::AdHideTime),
                                       engine::LocalNow().AddSeconds(-c.switchedOffSecondsAgo));
        }
        pump_.Step(2);
        EXPECT_EQ(banner_->shown, c.shown);
        clock_.offsetSeconds = 0;
    }
}

TEST_F(SceneWatcherTest, ASceneLoadHidesTheBannerUntilTheNextDecision) {
    StartDriver();
    LeaveTutorial();
    SceneWatcher::BeforeAdShowTime = 2;
    engine::GetPreferences().DeleteKey(Key(PlayerPrefsKeys::AdHideTime));
    Step(2);
    ASSERT_TRUE(banner_->shown);
    const int hides = banner_->hides;
    World().LoadScene("MainScene");
    pump_.Step();
    EXPECT_FALSE(banner_->shown);
    EXPECT_EQ(banner_->hides, hides + 1);
    // Two frames are enough, so the load does not make the banner wait its 2 s again.
    Step(2);
    EXPECT_TRUE(banner_->shown) << "the new scene shows it again";
}

TEST_F(SceneWatcherTest, NoBannerWhileTheScreensSwitchItOffOrInTheTutorial) {
    StartDriver();
    SceneWatcher::BeforeAdShowTime = 2;
    engine::GetPreferences().DeleteKey(Key(PlayerPrefsKeys::AdHideTime));
    Step(2);
    EXPECT_FALSE(banner_->shown) << "a new game is in the tutorial";
    LeaveTutorial();
    SceneWatcher::EnableAdBanner = false;
    Step(2);
    EXPECT_FALSE(banner_->shown);
    SceneWatcher::EnableAdBanner = true;
    Step(2);
    EXPECT_TRUE(banner_->shown);

    // A hide request hides it and lowers the panel; a show request brings it back.
    SceneWatcher::AdHideObserver.OnNext(true);
    EXPECT_FALSE(banner_->shown);
    SceneWatcher::AdHideObserver.OnNext(false);
    EXPECT_TRUE(banner_->shown);
}

TEST_F(SceneWatcherTest, AutosaveAndUnloadingDueTogetherSaveFirstAndUnloadNextFrame) {
    StartDriver();
    // A document no load holds any more.
    engine::AssetHandle handle = content_.Assets().LoadAsync("Assets/Model/Monster/Starter9.asset");
    Step(2);
    // The handle, the pooled masters and the monsters are let go so that the cache holds documents
    // the unload can drop.
    handle.Release();
    Model::PooLResourceMasters.clear();
    Game().monsters.clear();
    const std::size_t cached = content_.Assets().CachedDocuments();
    ASSERT_GT(cached, 0u);
    Game().AddPrayer(1);
    // IsSave answers whether changes still wait to be written, so it turns false after a save.
    ASSERT_TRUE(Game().IsSave());

    World().Step(301.0f);
    EXPECT_FALSE(Game().IsSave()) << "saved";
    EXPECT_EQ(content_.Assets().CachedDocuments(), cached) << "not unloaded in the same frame";
    pump_.Step();
    EXPECT_LT(content_.Assets().CachedDocuments(), cached);
}

TEST_F(SceneWatcherTest, TheGameIsSavedEveryTenSecondsAndWhenTheAppIsLeft) {
    StartDriver();
    Game().AddPrayer(1);
    // The set-up frame already counted.
    Step(10 * FramesPerSecond - 1);
    EXPECT_TRUE(Game().IsSave()) << "10 s are not more than 10 s";
    Step();
    EXPECT_FALSE(Game().IsSave());

    Game().AddPrayer(1);
    World().SetApplicationPaused(true);
    EXPECT_FALSE(Game().IsSave());
    EXPECT_EQ(preferences_.saves, 1);
}

TEST_F(SceneWatcherTest, DisabledTheDriverDoesNothingAtAll) {
    SceneWatcher::Enable = false;
    // StartDriver would wait here for a banner that a disabled driver does not make.
    AddDriver();
    World().GetInput().PressKey(engine::BackKey);
    World().GetInput().PressPointer({100, 100});
    Step(3 * FramesPerSecond);
    EXPECT_FALSE(DataCenter::startLoading);
    EXPECT_EQ(frontEnd_.backgrounds, 0);

    // The switch is read again in later frames, so the same component takes up its work without
    // being added anew.
    SceneWatcher::Enable = true;
    Step();
    EXPECT_TRUE(DataCenter::startLoading);
}

TEST_F(SceneWatcherTest, TheBackKeyInTheFirstFrameSendsTheAppBackAndTheLoadStillStarts) {
    AddDriver();
    // Pressed before the driver's first frame, so the key and the start of the load fall together.
    // Handling the key must not end that frame early.
    World().GetInput().PressKey(engine::BackKey);
    Step();
    EXPECT_EQ(frontEnd_.backgrounds, 1);
    EXPECT_TRUE(DataCenter::startLoading);
}

TEST_F(SceneWatcherTest, ATapGivesAParticleAndTheTapSoundTenFramesLaterButADragNothing) {
    StartDriver();
    engine::Input& input = World().GetInput();
    input.PressPointer({360, 640});
    Step();
    input.ReleasePointer({360, 640});
    Step();
    ASSERT_EQ(frontEnd_.particles.size(), 1u);
    // Counted once the releasing frame has run. The 12 frames stepped next leave two to spare, and
    // the recorded frame shows the exact delay.
    const std::uint64_t released = World().FrameCount();
    Step(12);
    ASSERT_EQ(sounds_.menu.size(), 1u);
    EXPECT_EQ(SoundFrames()[0], released + 10);

    // 0.5 world units are 64 pixels at the default camera; 100 pixels make a drag.
    input.PressPointer({360, 640});
    Step();
    input.MovePointer({360, 740});
    Step();
    input.ReleasePointer({360, 740});
    Step(12);
    EXPECT_EQ(frontEnd_.particles.size(), 1u);

    // While this flag is set, a tap without movement gives neither particle nor sound, so both
    // counts stay at one.
    PlayerStatus::PlayOtherSENow = true;
    input.PressPointer({360, 640});
    Step();
    input.ReleasePointer({360, 640});
    Step(12);
    EXPECT_EQ(frontEnd_.particles.size(), 1u);
    EXPECT_EQ(sounds_.menu.size(), 1u);
}

TEST_F(SceneWatcherTest, TheBannerHeightLiftsTheMainPanelOverThreeTenthsOfASecond) {
    StartDriver();
    // Made after the set-up, so the driver has to find the panel later than that. The 5 in x shows
    // that the lift moves y alone.
    TestPanel& panel = World().CreateObject("MainPanel").AddComponent<TestPanel>();
    panel.offsetMin = {5, 0};
    banners_.heightChanged(120);
    // 64 * 3 / 20 is 9 frames, about 0.14 s and so midway through the lift. 16 more make about
    // 0.39 s, past its end.
    Step(FramesPerSecond * 3 / 20);
    EXPECT_GT(panel.offsetMin.y, 0.0f);
    EXPECT_LT(panel.offsetMin.y, 120.0f);
    EXPECT_EQ(panel.offsetMin.x, 5.0f);
    Step(FramesPerSecond / 4);
    EXPECT_EQ(panel.offsetMin, (engine::Vector2{5, 120}));

    // A panel gone mid-lift is left alone: the lift ends without touching it and the driver goes on.
    banners_.heightChanged(0);
    Step(FramesPerSecond / 10);
    ASSERT_GT(panel.offsetMin.y, 0.0f);
    ASSERT_LT(panel.offsetMin.y, 120.0f);
    // From here on panel must not be used, as its object is going away; the world is asked by name
    // instead.
    World().Destroy(panel.GetGameObject());
    Step(FramesPerSecond);
    EXPECT_EQ(World().Find("MainPanel"), nullptr);
    EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
    Game().AddPrayer(1);
    Step(11 * FramesPerSecond);
    EXPECT_FALSE(Game().IsSave()) << "the driver still saves";
}

TEST_F(SceneWatcherTest, ASecondDriverDestroysItselfAndTheFirstKeepsGoing) {
    StartDriver();
    SceneWatcher* first = SceneWatcher::GetInstance();
    // Both objects bear the same name, so references are needed to tell which of them survived.
    const engine::Ref<engine::GameObject> firstObject = &first->GetGameObject();
    engine::GameObject& secondObject = World().CreateObject("SceneWatcher");
    const engine::Ref<engine::GameObject> second = &secondObject;
    secondObject.AddComponent<SceneWatcher>();
    World().LoadScene("TitleScene");
    Step(2);
    EXPECT_EQ(SceneWatcher::GetInstance(), first);
    EXPECT_TRUE(second.Gone()) << "the second copy destroyed itself";
    ASSERT_FALSE(firstObject.Gone());
    EXPECT_EQ(World().Find("SceneWatcher"), firstObject.Get()) << "the first one survives";
    Game().AddPrayer(1);
    Step(11 * FramesPerSecond);
    EXPECT_FALSE(Game().IsSave());
}

TEST_F(SceneWatcherTest, AfterARestartTheDriverStopsAndPendingWorkFindsNoGame) {
    StartDriver();
    TrustTime();
    engine::Input& input = World().GetInput();
    input.PressPointer({360, 640});
    Step();
    input.ReleasePointer({360, 640});
    Step();
    // The tap's sound is still waiting out its ten frames when the game goes.
    DataCenter::ReStart();
    PlayerPrefsEx::SetDateTime(Key(PlayerPrefsKeys::AdTapTime), engine::UtcNow().AddSeconds(-60));
    // 20 s go past both the 10 s autosave and the 8 s reward wait, so either would have come due.
    Step(20 * FramesPerSecond);
    World().SetApplicationPaused(true);
    EXPECT_TRUE(notices_.prayers.empty());
    EXPECT_FALSE(DataCenter::loaded);
}

} // namespace

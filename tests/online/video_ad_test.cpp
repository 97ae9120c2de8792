/*
 * Checks the rewarded video over a scripted ad network: when a video may be requested, how long a
 * loaded one stays usable, and what Play answers. A test loads a video, starts Play as a coroutine
 * and then lets the network report a reward, a close or a failure; the answer arrives in played_.
 * The time of the next request is kept in the saved game, while the age of a loaded video belongs
 * to the VideoAd object. Both are measured on a clock the tests move.
 */
#include "online/ads/video_ad.h"
#include "tests/state/startup/startup_fixture.h"
#include "tests/support/scripted_ad_network.h"

#include <optional>

namespace {

using Action = services::VideoPort::VideoAction;
constexpr double Minute = 60;

// The rewarded video over a scripted network, on a loaded saved game with the device clock in the
// test's hand.
class VideoAdTest : public StartupTest {
protected:
    VideoAdTest() { LoadGame(); }

    // Allowed, asked for and loaded.
    void LoadVideo() {
        // CanRequest has to hold first, so tests that play twice set the pacing back before they
        // load again.
        ASSERT_TRUE(video_->CanRequest());
        video_->Request();
        ASSERT_NE(network_.NewestVideo(), nullptr);
        network_.NewestVideo()->Load();
        ASSERT_TRUE(video_->IsLoaded());
    }
    // Plays the loaded video; the answer lands in played_ when it comes.
    void Play() {
        // The coroutine can outlive the lambda object, which is gone after this statement. The
        // fixture is therefore passed as a parameter, kept in the coroutine's frame, and not
        // captured.
        [](VideoAdTest& test)
            -> engine::Task<> { test.played_ = co_await test.video_->Play(); }(*this).Forget();
    }
    engine::DateTime Now() const { return engine::UtcNow(); }
    // Negative for a time already past.
    double MinutesFromNow(engine::DateTime time) const {
        return engine::SecondsBetween(Now(), time) / Minute;
    }

    support::ScriptedAdNetwork network_;
    std::optional<online::VideoAd> video_{std::in_place, network_, "video-unit"};
    std::optional<Action> played_;
};

TEST_F(VideoAdTest, APlayMovesTheNextRequestAnHourOnButNeverMoreThanFiveHoursBack) {
    struct Case {
        double nextMinutesFromNow;
        double expectedMinutesFromNow;
        bool markedDirty;
    };
    // A play adds 60 minutes to the stored time, but the result is no earlier than 300 minutes
    // ago. Two days back is -2880, which gives -2820 and is raised to -300; -100 gives -40 and -30
    // gives 30. Just the raised case is expected to mark the game as changed.
    for (const Case& c : {Case{-2 * 24 * Minute, -300, true}, Case{-100, -40, false}, Case{-30, 30, false}}) {
        SCOPED_TRACE(c.nextMinutesFromNow);
        Game().nextShowVideoAdTime = Now().AddSeconds(c.nextMinutesFromNow * Minute);
        // Saved first, so that IsSave afterwards tells what the play itself did.
        Game().SaveProc();
        LoadVideo();
        Play();
        EXPECT_NEAR(MinutesFromNow(Game().nextShowVideoAdTime), c.expectedMinutesFromNow, 1e-6);
        EXPECT_EQ(Game().IsSave(), c.markedDirty);
        network_.NewestVideo()->Close();
    }
}

TEST_F(VideoAdTest, ThePacingHoldsAcrossARestart) {
    LoadVideo();
    // 30 minutes back plus the hour leaves 30 minutes to wait.
    Game().nextShowVideoAdTime = Now().AddSeconds(-30 * Minute);
    Play();
    network_.NewestVideo()->Reward();
    SaveAndQuit();

    LoadGame();
    // A new object knows nothing of the earlier play, so the wait can come only from the loaded
    // game.
    video_.emplace(network_, "video-unit");
    EXPECT_FALSE(video_->CanRequest()) << "30 minutes to go";
    clock_.Advance(29 * Minute);
    EXPECT_FALSE(video_->CanRequest());
    // 29 minutes plus 61 s make 30 minutes and 1 s, just past the wait.
    clock_.Advance(Minute + 1);
    EXPECT_TRUE(video_->CanRequest());
}

TEST_F(VideoAdTest, AWatchedVideoRewardsOnceAndAnEarlyCloseOnlyCloses) {
    LoadVideo();
    EXPECT_EQ(network_.lastUnitId, "video-unit");
    Play();
    EXPECT_EQ(network_.NewestVideo()->shows, 1);
    EXPECT_FALSE(played_);
    network_.NewestVideo()->Reward();
    EXPECT_EQ(played_, Action::Reward);
    // Emptied so that a second answer from the close would be seen.
    played_.reset();
    network_.NewestVideo()->Close();
    EXPECT_FALSE(played_) << "the close after the reward answers nothing more";
    EXPECT_EQ(network_.NewestVideo(), nullptr) << "the shown video is let go once it closed";

    // The first play moved the next request into the future; this opens it again.
    Game().nextShowVideoAdTime = Now().AddSeconds(-Minute);
    LoadVideo();
    Play();
    network_.NewestVideo()->Close();
    EXPECT_EQ(played_, Action::Close);
}

TEST_F(VideoAdTest, AskingWhetherAVideoIsLoadedWhileOneShowsKeepsItsReward) {
    LoadVideo();
    Play();
    // The shown video counts as stale: the question must not take it off the screen.
    EXPECT_FALSE(video_->IsLoaded());
    EXPECT_TRUE(video_->CanRequest()) << "a new game's pacing allows the next request at once";
    ASSERT_NE(network_.NewestVideo(), nullptr);
    network_.NewestVideo()->Reward();
    EXPECT_EQ(played_, Action::Reward);
}

TEST_F(VideoAdTest, ARequestLeftUnshownIsReplacedAfterFiveMinutesAndGoesStaleAfterAnHour) {
    LoadVideo();
    clock_.Advance(300);
    EXPECT_FALSE(video_->CanRequest()) << "300 s are not more than 300 s";
    EXPECT_TRUE(video_->IsLoaded());
    // 300 + 3300 = 3600 s, exactly the hour; one second more makes the video stale, and asking
    // IsLoaded is what drops it.
    clock_.Advance(3300);
    EXPECT_TRUE(video_->IsLoaded()) << "an hour is not more than an hour";
    clock_.Advance(1);
    EXPECT_FALSE(video_->IsLoaded());
    EXPECT_EQ(network_.NewestVideo(), nullptr) << "dropped";

    LoadVideo();
    clock_.Advance(301);
    // The question has an effect: once it allows a new request, the unshown video is gone.
    EXPECT_TRUE(video_->CanRequest());
    EXPECT_EQ(network_.NewestVideo(), nullptr) << "the unshown video made way for a new request";
}

TEST_F(VideoAdTest, NothingPlaysWithoutALoadedVideoAndAFailedLoadCanBeAskedAgainLater) {
    const engine::DateTime next = Game().nextShowVideoAdTime;
    // Without a video the coroutine stays waiting, so played_ remains empty.
    Play();
    EXPECT_FALSE(played_) << "no answer comes";
    EXPECT_EQ(Game().nextShowVideoAdTime, next) << "and the pacing stands";

    ASSERT_TRUE(video_->CanRequest());
    video_->Request();
    network_.NewestVideo()->Fail();
    EXPECT_EQ(network_.NewestVideo(), nullptr);
    EXPECT_FALSE(video_->IsLoaded());
    // The clock has not moved, so the failed load brings no wait of its own.
    EXPECT_TRUE(video_->CanRequest());
}

} // namespace

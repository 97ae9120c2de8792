/*
 * Tests an ad banner that asks a network for ads and falls back on a local cross-promotion slot
 * when a request fails. A scripted network lets a test load, open or fail the newest request, and
 * the frame pump moves the timers on. The outcome shows in the reported heights, the tap count,
 * the slot's state and the number of requests made.
 */
#include "online/ads/ad_mob_banner.h"
#include "state/startup/scene_watcher.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"
#include "tests/support/scripted_ad_network.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A cross-promotion slot that only counts; it has something to promote unless told otherwise.
class CountingSlot final : public online::LocalAdSlot {
public:
    // Counts the call even when there is nothing to promote, so tests can tell a refused show from
    // one that was not tried. The tap callback is kept for a test to call.
    bool Show(std::function<void()> onTap) override {
        ++shows;
        shown = canPromote;
        tapped = std::move(onTap);
        return canPromote;
    }
    void Hide() override { shown = false; }
    bool IsShow() const override { return shown; }
    float ReferenceWidth() const override { return referenceWidth; }

    bool canPromote = true;
    bool shown = false;
    int shows = 0;
    float referenceWidth = 1536;
    std::function<void()> tapped;
};

// One banner over a scripted network on the frame pump (1/64 s a frame), with its height reports
// and ad taps kept.
class AdMobBannerTest : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 64;

    // Cuts off to whole frames: 1.9 seconds is 121 frames and 0.2 seconds is 12.
    void Seconds(double seconds) { pump_.Step(static_cast<int>(seconds * FramesPerSecond)); }
    // The request just made fails, as the desktop's every request does.
    void FailRequest() {
        ASSERT_NE(network_.NewestBanner(), nullptr);
        network_.NewestBanner()->Fail();
    }

    support::FramePump pump_;
    support::ScriptedAdNetwork network_;
    CountingSlot slot_;
    support::CapturedLog log_;
    std::vector<float> heights_;
    int taps_ = 0;
    // Declared after the network, slot, pump, heights and taps it refers to, so it is built after
    // them and destroyed before them.
    online::AdMobBanner banner_{network_,
                                slot_,
                                pump_.GetWorld().Timers(),
                                "banner-unit",
                                [this](float height) { heights_.push_back(height); },
                                [this] { ++taps_; }};
    support::FreshRun run_;
};

TEST(AdMobBannerHeights, FollowTheRuleAndNeverGoBelowOneHundred) {
    struct Case {
        float width, height, referenceWidth, expected;
    };
    // The height scales with the reference width: 170 * 1536 / 1080 is 241.777, while 40 gives
    // 56.9 and is lifted to 100.
    for (const Case& c :
         {Case{1080, 170, 1536, 241.777f}, Case{1080, 40, 1536, 100}, Case{1280, 150, 1280, 150}}) {
        EXPECT_NEAR(online::AdMobBanner::NetworkBannerHeight(c.width, c.height, c.referenceWidth), c.expected,
                    0.01f)
            << c.width << "x" << c.height << " on " << c.referenceWidth;
    }
    // The local height is a fixed share of the width: 180 / 1536 equals 150 / 1280.
    EXPECT_FLOAT_EQ(online::AdMobBanner::LocalBannerHeight(1536), 180);
    EXPECT_FLOAT_EQ(online::AdMobBanner::LocalBannerHeight(1280), 150);
    EXPECT_FLOAT_EQ(online::AdMobBanner::LocalBannerHeight(750), 100) << "87.89 is lifted to 100";
}

TEST_F(AdMobBannerTest, ALoadedBannerReportsItsHeightAndAnOpenedAdIsATap) {
    EXPECT_EQ(network_.initializations, 1);
    banner_.Show();
    ASSERT_NE(network_.NewestBanner(), nullptr);
    EXPECT_EQ(network_.lastUnitId, "banner-unit");
    EXPECT_TRUE(banner_.IsBannerShow());
    network_.NewestBanner()->Load(1080, 170);
    ASSERT_EQ(heights_.size(), 1u);
    EXPECT_NEAR(heights_[0], 241.777f, 0.01f);
    network_.NewestBanner()->Open();
    EXPECT_EQ(taps_, 1);

    banner_.Hide();
    EXPECT_EQ(network_.NewestBanner(), nullptr) << "hidden and let go of";
    EXPECT_FALSE(banner_.IsBannerShow());
}

TEST_F(AdMobBannerTest, AFailureShowsTheCrossPromotionAfterTwoSecondsAndAsksAgainAfterThreeMinutes) {
    banner_.Show();
    FailRequest();
    EXPECT_TRUE(log_.Contains("QuillfenAdMob: HandleFailedToReceiveAd event received with message: no fill"));
    // 121 frames fall short of the 128 in two seconds; the 12 after them pass it.
    Seconds(1.9);
    EXPECT_EQ(slot_.shows, 0);
    Seconds(0.2);
    EXPECT_TRUE(slot_.shown);
    EXPECT_EQ(heights_, std::vector<float>{180});
    slot_.tapped();
    EXPECT_EQ(taps_, 1) << "the slot reports its ad taps as the banner's";

    // This brings the count since the failure to 11,512 frames, eight short of three minutes; the
    // next 12 cross it.
    Seconds(177.8);
    EXPECT_EQ(network_.bannerRequests, 1);
    Seconds(0.2);
    EXPECT_EQ(network_.bannerRequests, 2);
    EXPECT_FALSE(slot_.shown) << "the new request takes the cross-promotion away";
}

TEST_F(AdMobBannerTest, ManyFailuresLeaveOneReRequestAfterTheLast) {
    // Each scene change hides the banner and the next frame shows it again, failing each time.
    for (int visit = 0; visit < 5; ++visit) {
        banner_.Show();
        FailRequest();
        // One second is less than the two the cross-promotion waits, so hiding the banner has to
        // cancel it on each visit.
        Seconds(1);
        banner_.Hide();
    }
    banner_.Show();
    FailRequest();
    const int requests = network_.bannerRequests;
    // The five earlier failures would have asked again 175 to 179 seconds after the last one, so
    // any timer left over would show up here.
    Seconds(179);
    EXPECT_EQ(network_.bannerRequests, requests) << "the earlier failures asked nothing more";
    Seconds(1.1);
    EXPECT_EQ(network_.bannerRequests, requests + 1);
    EXPECT_EQ(slot_.shows, 1) << "one cross-promotion, for the last failure";
}

TEST_F(AdMobBannerTest, NoCrossPromotionWhileTheScreensSwitchTheBannerOffOrWithNothingToPromote) {
    SceneWatcher::EnableAdBanner = false;
    banner_.Show();
    FailRequest();
    Seconds(3);
    EXPECT_EQ(slot_.shows, 0);
    EXPECT_TRUE(heights_.empty());
    // 181 seconds after the failure, just past the three minutes.
    Seconds(178);
    EXPECT_EQ(network_.bannerRequests, 2) << "the network is still asked again";

    SceneWatcher::EnableAdBanner = true;
    slot_.canPromote = false;
    // Fails the second request, the one made while the banner was switched off. This time the slot
    // is asked once and declines, so no height is reported.
    FailRequest();
    Seconds(3);
    EXPECT_EQ(slot_.shows, 1);
    EXPECT_FALSE(slot_.shown);
    EXPECT_TRUE(heights_.empty()) << "no banner, so the panel stays where it is";
}

} // namespace

/*
 * Tests the cross-promotion banner from pick to tap, and the component that raises a screen's
 * panel and footer to make room for it. Scripted random numbers choose the advertised game and
 * decide whether a tap also counts as an ad tap, while a recording link service keeps the opened
 * addresses. The last test needs no advert: it builds a small screen from templates and follows
 * the rectangles as the lift changes.
 */
#include "engine/ui/image.h"
#include "presentation/ads/cross_promotion.h"
#include "presentation/ads/local_ad_banner.h"
#include "presentation/ui/banner_lift.h"
#include "presentation/ui/screen_registration.h"
#include "tests/support/game/game_ui.h"
#include "tests/support/scripted_random.h"
#include "tests/support/services/recording_links.h"
#include "tests/support/shipped_content.h"
#include "tests/support/temp_content_folder.h"

#include <algorithm>

namespace {

// Draws of the pick and of a tap's ad-tap chance.
constexpr support::ScriptedRandom::Draw PickOfThree{0, 3};
constexpr support::ScriptedRandom::Draw Percent{0, 100};

// The cross-promotion banner of the shipped pack on a portrait screen of the design's reference.
class LocalAdBannerTest : public ::testing::Test {
protected:
    // The recording links are installed before any banner exists, so taps are recorded instead of
    // opening a browser.
    LocalAdBannerTest() {
        services::Services::Install(links_);
        promotion_.Load();
        ui_.Settle();
    }
    // Looks the banner up anew on each call and gives null when none exists, so callers assert it
    // before use.
    engine::GameObject* Banner() { return ui_.World().Find(LocalAdBanner::BannerObjectName); }
    std::string ShownPicture() {
        return Banner()
            ->GetComponent<LocalAdBanner>()
            ->bannerButton->GetGameObject()
            .GetComponent<engine::ui::Image>()
            ->sprite;
    }

    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    support::GameUi ui_;
    support::RecordingLinks links_;
    support::ScriptedRandom random_;
    // Declared last because it keeps to the world of ui_, which must be built before it and
    // destroyed after it.
    presentation::CrossPromotion promotion_{ui_.World()};
};

TEST_F(LocalAdBannerTest, TheShippedGamesShowAtTheBottomAndEveryTapOpensItsPageWhileOneInTwentyIsAnAdTap) {
    int adTaps = 0;
    random_.Queue({1});
    ASSERT_TRUE(promotion_.Show([&adTaps] { ++adTaps; }));
    ASSERT_NE(Banner(), nullptr);
    EXPECT_EQ(Banner()->Parent(), &ui_.Canvas()) << "no SafeArea here: the main canvas takes it";
    EXPECT_EQ(ShownPicture(), "Sprites/LocalAd/Fernhollow");
    EXPECT_FLOAT_EQ(promotion_.ReferenceWidth(), 1280);
    ui_.Step();

    // Twenty taps, one of which draws below 5 %.
    for (int tap = 0; tap < 20; ++tap) {
        // Draws below 5 count as ad taps, five values in a hundred or one in twenty. Tap 7 draws
        // 4, the highest that counts; tap 0 draws 5, the lowest that does not, and the rest go up
        // to 24.
        random_.Queue({tap == 7 ? 4 : 5 + tap});
        ui_.Tap(*Banner());
    }
    EXPECT_EQ(links_.opened.size(), 20u);
    EXPECT_TRUE(std::all_of(links_.opened.begin(), links_.opened.end(), [](const std::string& url) {
        return url == "https://castle-cards.invalid/games/fernhollow";
    }));
    EXPECT_EQ(adTaps, 1);
    // Twenty-one draws in all: one pick among three games, then one percentage for each tap.
    std::vector<support::ScriptedRandom::Draw> expected(21, Percent);
    expected[0] = PickOfThree;
    EXPECT_EQ(random_.Draws(), expected);
    EXPECT_EQ(ui_.SoundCount("Select"), 0) << "the banner is bound without sound or throttle";

    promotion_.Hide();
    EXPECT_FALSE(promotion_.IsShow());
}

TEST_F(LocalAdBannerTest, ShowingAgainPicksAnewOnTheSameBannerUnderTheSafeArea) {
    engine::GameObject& safeArea = support::MakeUiObject(ui_.World(), ui_.Canvas(), "SafeArea");
    // One number for each of the two shows, taking the first and then the third game.
    random_.Queue({0, 2});
    ASSERT_TRUE(promotion_.Show({}));
    engine::GameObject* first = Banner();
    EXPECT_EQ(first->Parent(), &safeArea);
    EXPECT_EQ(ShownPicture(), "Sprites/LocalAd/Tidewright");
    ASSERT_TRUE(promotion_.Show({}));
    EXPECT_EQ(Banner(), first);
    EXPECT_EQ(ShownPicture(), "Sprites/LocalAd/Ashmantle");
}

TEST_F(LocalAdBannerTest, AMasterWithoutALinkShowsNoBanner) {
    LocalAdMaster master;
    EXPECT_FALSE(LocalAdBanner::Show(ui_.World(), master, {})) << "the default entry has no link";
    // The first entry has no address at all. The second is still refused with a longer address
    // beside its five-character one.
    master.adData = {{"", "", "Sprites/LocalAd/Tidewright"},
                     {"https://x", "http:", "Sprites/LocalAd/Ashmantle"}};
    EXPECT_FALSE(LocalAdBanner::Show(ui_.World(), master, {})) << "five characters are not a link";
    EXPECT_FALSE(LocalAdBanner::IsShow(ui_.World()));
    // Entries without a usable link are dropped before the pick, so an empty choice uses up no
    // random number.
    EXPECT_TRUE(random_.Draws().empty()) << "nothing to draw from";
}

TEST(BannerLiftTest, AScreenThatShowsTheBannerLiftsItsMainPanelAndFooterFromWhereTheyStand) {
    support::TempContentFolder content;
    content.Write("Prefabs/Scenes/Test", R"({"name": "MainCanvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "MainPanel", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 1],
                      "anchoredPosition": [0, 39], "sizeDelta": [1080, -342]}}]})");
    content.Write("Prefabs/Home/Footer",
                  R"({"name": "Footer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0],
        "pivot": [0.5, 0], "sizeDelta": [0, 210]}})");
    // The harness makes no canvas because the screen template brings its own MainCanvas.
    support::GameUi ui({.canvas = false});
    ScreenRegistration screen{"TestScene",
                              "Prefabs/Scenes/Test",
                              {"", "Prefabs/Home/Footer"},
                              ScreenRegistration::Banner::Shown,
                              nullptr};
    screen.Build(ui.World());
    engine::GameObject* panel = ui.World().Find("MainPanel");
    ASSERT_NE(panel, nullptr);
    auto* lift = panel->GetComponent<BannerLift>();
    ASSERT_NE(lift, nullptr);
    auto& panelRect = *panel->GetComponent<engine::ui::RectTransform>();
    auto& footerRect = *ui.World().Find("Footer")->GetComponent<engine::ui::RectTransform>();
    // With the pivot at the middle, the lower offset is 39 + 342 / 2 = 210 and the upper one 39 -
    // 342 / 2 = -132. Building the screen alone moves neither.
    EXPECT_EQ(panelRect.OffsetMin().y, 210);

    // The offset counts from where the panel stood when built: 210 + 150 = 360. The footer starts
    // at 0 and so moves to 150.
    lift->SetOffsetMin({0, 150});
    EXPECT_EQ(lift->OffsetMin(), (engine::Vector2{0, 150}));
    EXPECT_EQ(panelRect.OffsetMin().y, 360);
    EXPECT_EQ(panelRect.OffsetMax().y, -132) << "the top stays";
    EXPECT_EQ(footerRect.anchoredPosition.y, 150);
    // Zero restores the starting places, which shows that offsets replace one another and do not
    // add up.
    lift->SetOffsetMin({0, 0});
    EXPECT_EQ(panelRect.OffsetMin().y, 210);
    EXPECT_EQ(footerRect.anchoredPosition.y, 0);

    ScreenRegistration hidden = screen;
    hidden.banner = ScreenRegistration::Banner::Hidden;
    // Builds a second canvas into the same world. The lookup by name must still reach the first
    // panel with its lift unchanged.
    hidden.Build(ui.World());
    EXPECT_EQ(ui.World().Find("MainPanel")->GetComponent<BannerLift>(), lift) << "the first canvas's";
}

} // namespace

/*
 * Builds the main screen at a portrait and a landscape size, with and without room for the banner,
 * and compares the screen rectangles of its parts. Each pass sets the screen size, opens the
 * scene, lifts the panel if needed, shows all parts and steps once before measuring. Rectangles
 * are in pixels with y growing downwards, while the banner's height starts out in canvas units.
 */
#include "engine/rect.h"
#include "engine/ui/rect_transform.h"
#include "online/ads/ad_mob_banner.h"
#include "presentation/ui/banner_lift.h"
#include "presentation/ui/reference_resolution.h"
#include "screens/main/main_scene.h"
#include "tests/screens/home_screen_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::Rect;

// Half a pixel of rounding either way.
constexpr float Slack = 0.5f;

// Two rectangles overlap when they do so on both axes by more than the slack. With edges at 100
// and 99.6 the test is 99.6 + 0.5 < 100, which fails, so they count as merely touching.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x + Slack < b.x + b.width && b.x + Slack < a.x + a.width && a.y + Slack < b.y + b.height &&
           b.y + Slack < a.y + a.height;
}

// Each edge may stick out by up to the slack: 0.4 pixels passes, 0.6 doesn't.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x + Slack >= outer.x && inner.y + Slack >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width + Slack &&
           inner.y + inner.height <= outer.y + outer.height + Slack;
}

std::string Describe(const Rect& rect) {
    return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) +
           " x " + std::to_string(rect.height) + ")";
}

class MainSceneLayoutTest : public HomeScreenTest {
protected:
    // A missing object or component throws with its path, so a renamed part ends the test with a
    // clear message.
    const Rect& ScreenRectAt(const std::string& path) {
        return Component<engine::ui::RectTransform>(path).ScreenRect();
    }
};

struct Layout {
    int width;
    int height;
    bool banner;
};

// Every part of the main screen shown at once, the shortcuts and the skip button too: each keeps
// inside the panel between the header and the footer, none covers another, the battle button stays
// below the chests, and the footer stays above the banner.
TEST_F(MainSceneLayoutTest, EveryPartKeepsApartBetweenTheBarsAtEitherSizeWithOrWithoutTheBanner) {
    const Layout layouts[] = {{720, 1280, false}, {720, 1280, true}, {1600, 900, false}, {1600, 900, true}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(std::to_string(layout.width) + "x" + std::to_string(layout.height) +
                     (layout.banner ? " under the banner" : ""));
        // Set before the scene is opened, so the canvas is built for this size.
        World().MainCamera().SetScreenSize(layout.width, layout.height);
        OpenScreen(MainScene::Registration);
        engine::GameObject& panel = At("MainCanvas/MainPanel");
        const float bannerHeight = online::AdMobBanner::LocalBannerHeight(ReferenceResolution(World()).x);
        if (layout.banner) {
            // Lifts the panel by the banner's height, since the layout depends on the space taken
            // and not on the ad itself.
            panel.GetComponent<BannerLift>()->SetOffsetMin({0, bannerHeight});
        }
        // Parts that normally depend on the state of the game are switched on too, which gives the
        // most crowded layout.
        for (engine::GameObject* part : panel.Children()) {
            part->SetActive(true);
        }
        // Lets the lift and the newly shown parts be laid out before any rectangle is read.
        Step();

        const float pixelsPerUnit = Component<engine::ui::RectTransform>("MainCanvas").ScreenScale().y;
        const float bannerTop =
            static_cast<float>(layout.height) - (layout.banner ? bannerHeight * pixelsPerUnit : 0);
        const Rect& footer = ScreenRectAt("MainCanvas/Footer");
        const Rect& header = ScreenRectAt("MainCanvas/Header");
        const Rect& room = panel.GetComponent<engine::ui::RectTransform>()->ScreenRect();
        EXPECT_NEAR(footer.y + footer.height, bannerTop, 1) << "the footer sits on the banner";
        EXPECT_GE(room.y + Slack, header.y + header.height) << "the panel starts below the header";
        EXPECT_LE(room.y + room.height, footer.y + Slack) << "and ends above the footer";

        const std::vector<engine::GameObject*>& parts = panel.Children();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect& rect = parts[i]->GetComponent<engine::ui::RectTransform>()->ScreenRect();
            EXPECT_TRUE(Inside(rect, room))
                << parts[i]->Name() << " " << Describe(rect) << " leaves the panel " << Describe(room);
            // Starting after i compares each pair once and no part with itself.
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const Rect& other = parts[j]->GetComponent<engine::ui::RectTransform>()->ScreenRect();
                EXPECT_FALSE(Overlap(rect, other)) << parts[i]->Name() << " " << Describe(rect) << " covers "
                                                   << parts[j]->Name() << " " << Describe(other);
            }
        }
        const Rect& chests = ScreenRectAt("MainCanvas/MainPanel/ChestArea");
        // The button's top must be at or below the lower edge of the chests, with no slack
        // allowed.
        EXPECT_GE(ScreenRectAt("MainCanvas/MainPanel/GoBattleButton").y, chests.y + chests.height);
        // The full-size check is limited to the portrait width; at the landscape size the panel's
        // scale is left open.
        if (layout.width == 720) {
            EXPECT_FLOAT_EQ(panel.GetComponent<engine::ui::RectTransform>()->ScreenScale().y, pixelsPerUnit)
                << "a portrait screen has the room to draw the panel at full size";
        }
    }
}

} // namespace

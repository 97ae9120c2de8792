#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/support/frame_pump.h"
#include "tests/support/ui_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using support::RectSpec;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 640x960 screen at scale 0.5: canvas units are two screen pixels.
class RaycastTest : public ::testing::Test {
protected:
    RaycastTest() : canvas_(support::MakeScreenCanvas(world(), 640, 960)) {}

    World& world() { return pump_.GetWorld(); }

    // A square image of `size` canvas units with its lower left at (x, y) from the canvas's lower left.
    GameObject& Square(GameObject& parent, const char* name, float x, float y, float size) {
        GameObject& object =
            support::MakeUiObject(world(), parent, name, {{0, 0}, {0, 0}, {0, 0}, {x, y}, {size, size}});
        object.AddComponent<Image>();
        return object;
    }

    std::vector<std::string> HitNames(Vector2 screenPoint) {
        std::vector<GameObject*> hits;
        world().Drawing().RaycastAll(screenPoint, hits);
        std::vector<std::string> names;
        for (const GameObject* hit : hits) {
            names.push_back(hit->Name());
        }
        return names;
    }

    support::FramePump pump_;
    GameObject& canvas_;
};

TEST_F(RaycastTest, HitsComeFrontMostFirstInDrawOrder) {
    GameObject& back = Square(canvas_, "Back", 0, 0, 400);
    Square(back, "BackChild", 100, 100, 100);
    Square(canvas_, "Front", 150, 150, 400);
    pump_.Step();
    // Canvas point (175, 175) is screen (87.5, 872.5).
    EXPECT_THAT(HitNames({87.5f, 872.5f}), ElementsAre("Front", "BackChild", "Back"));
    EXPECT_THAT(HitNames({20, 940}), ElementsAre("Back"));
    EXPECT_THAT(HitNames({600, 20}), IsEmpty());
}

TEST_F(RaycastTest, NonRaycastTargetsDisabledGraphicsAndInactiveObjectsAreNotHit) {
    Square(canvas_, "Bottom", 0, 0, 400);
    Square(canvas_, "Ghost", 0, 0, 400).GetComponent<Image>()->raycastTarget = false;
    Square(canvas_, "Disabled", 0, 0, 400).GetComponent<Image>()->SetEnabled(false);
    Square(canvas_, "Hidden", 0, 0, 400).SetActive(false);
    GameObject& label =
        support::MakeUiObject(world(), canvas_, "Label", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400}});
    label.AddComponent<Text>();
    pump_.Step();
    EXPECT_THAT(HitNames({50, 900}), ElementsAre("Bottom")) << "texts are no raycast targets by default";
}

TEST_F(RaycastTest, AMaskClipsRaycastsToItsRect) {
    GameObject& viewport = Square(canvas_, "Viewport", 0, 0, 200);
    viewport.GetComponent<Image>()->raycastTarget = false;
    viewport.AddComponent<RectMask>();
    Square(viewport, "Row", 0, 100, 300);
    pump_.Step();
    EXPECT_THAT(HitNames({50, 870}), ElementsAre("Row")) << "inside the viewport";
    EXPECT_THAT(HitNames({130, 870}), IsEmpty()) << "the row's part outside the viewport is clipped";
}

TEST_F(RaycastTest, AClickGoesToTheButtonOwningTheFrontMostHit) {
    GameObject& behind = Square(canvas_, "Behind", 0, 0, 400);
    int behindClicks = 0;
    behind.AddComponent<Button>().SetOnClick([&] { ++behindClicks; });
    GameObject& okButton = Square(canvas_, "Ok", 0, 0, 200);
    int okClicks = 0;
    okButton.AddComponent<Button>().SetOnClick([&] { ++okClicks; });
    Square(okButton, "Icon", 0, 0, 100);
    GameObject& cover = Square(canvas_, "Cover", 300, 300, 100);
    pump_.Step();

    Input& input = world().GetInput();
    const auto tap = [&](Vector2 point) {
        input.PressPointer(point);
        pump_.Step();
        input.ReleasePointer(point);
        pump_.Step();
    };
    tap({20, 940});
    EXPECT_EQ(okClicks, 1) << "the icon belongs to the button";
    tap({125, 910});
    EXPECT_EQ(behindClicks, 1);
    tap({175, 785});
    EXPECT_EQ(behindClicks, 1) << "the cover has no button but hides the one behind it";
    cover.SetActive(false);
    tap({175, 785});
    EXPECT_EQ(behindClicks, 2);
}

} // namespace
} // namespace engine::ui

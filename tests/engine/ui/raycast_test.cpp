/*
 * Checks which UI objects a screen point hits, in what order, and which button a tap reaches. The
 * tests build small object trees, pump frames to have them laid out, then raycast or send pointer
 * presses through the world's input. Screen points count pixels with y growing downwards while
 * canvas positions grow upwards, so canvas (x, y) is screen (x / 2, 960 - y / 2) on the fixture's
 * canvas. The tests on nested canvases and on destruction read the laid-out node list as well.
 */
#include "engine/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/support/frame_pump.h"
#include "tests/support/ui_builder.h"

#include <algorithm>
#include <functional>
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
        // Both anchors and the pivot sit at the parent's lower-left corner, so (x, y) adds up down
        // the tree: a child at (150, 150) of a square at (150, 150) starts at canvas (300, 300).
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

    // Must stay declared before canvas_, whose initialiser takes the world out of it: members are
    // initialised in declaration order.
    support::FramePump pump_;
    GameObject& canvas_;
};

TEST_F(RaycastTest, HitsComeFrontMostFirstInDrawOrder) {
    // Back covers canvas 0..400 both ways, BackChild 100..200 and Front 150..550. They all overlap
    // at (175, 175), where a child comes before its parent and a later sibling's tree before an
    // earlier one's.
    GameObject& back = Square(canvas_, "Back", 0, 0, 400);
    Square(back, "BackChild", 100, 100, 100);
    Square(canvas_, "Front", 150, 150, 400);
    pump_.Step();
    // Canvas point (175, 175) is screen (87.5, 872.5).
    EXPECT_THAT(HitNames({87.5f, 872.5f}), ElementsAre("Front", "BackChild", "Back"));
    // Canvas (40, 40) lies in Back alone. The next point, canvas (1200, 1880), is outside the
    // squares but still on the canvas, so the empty result also shows that the canvas object is no
    // hit itself.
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
    // The point is canvas (100, 120), inside all five 400-unit rects, so position rules out none
    // of them.
    EXPECT_THAT(HitNames({50, 900}), ElementsAre("Bottom")) << "texts are no raycast targets by default";
}

TEST_F(RaycastTest, AMaskClipsRaycastsToItsRect) {
    GameObject& viewport = Square(canvas_, "Viewport", 0, 0, 200);
    // The viewport's own image would otherwise be listed behind the row and blur what the mask
    // does to its child.
    viewport.GetComponent<Image>()->raycastTarget = false;
    viewport.AddComponent<RectMask>();
    Square(viewport, "Row", 0, 100, 300);
    pump_.Step();
    EXPECT_THAT(HitNames({50, 870}), ElementsAre("Row")) << "inside the viewport";
    // Canvas (260, 180) is inside the row, which spans x 0..300, but past the viewport's right
    // edge at 200.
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
    // Press and release get a frame each, so the input is seen going down and then up at the same
    // point.
    const auto tap = [&](Vector2 point) {
        input.PressPointer(point);
        pump_.Step();
        input.ReleasePointer(point);
        pump_.Step();
    };
    // Canvas (40, 40) is covered by Icon, Ok and Behind. Icon is hit first and has no button, so
    // the click goes up to its parent Ok.
    tap({20, 940});
    EXPECT_EQ(okClicks, 1) << "the icon belongs to the button";
    // Canvas (250, 100) is beyond Ok, which ends at 200. A count of exactly 1 also proves that the
    // first tap did not reach Behind.
    tap({125, 910});
    EXPECT_EQ(behindClicks, 1);
    // Canvas (350, 350) is inside both Cover (300..400) and Behind. The search for a button climbs
    // from the front-most hit and does not go on to the hits behind it.
    tap({175, 785});
    EXPECT_EQ(behindClicks, 1) << "the cover has no button but hides the one behind it";
    cover.SetActive(false);
    tap({175, 785});
    EXPECT_EQ(behindClicks, 2);
}

// A canvas in the world moves with it every frame: it is laid out when a raycast first needs it,
// where its object stands then, and not in a frame nobody asks.
TEST_F(RaycastTest, AWorldCanvasIsLaidOutWhereItsObjectStandsWhenARaycastFirstNeedsIt) {
    GameObject& unit = world().CreateObject("Unit");
    GameObject& flag = world().CreateObject("Flag", &unit);
    auto& rect = flag.AddComponent<RectTransform>();
    rect.sizeDelta = {1, 1};
    flag.AddComponent<Canvas>().renderMode = CanvasRenderMode::World;
    flag.AddComponent<Image>();
    int clicks = 0;
    flag.AddComponent<Button>().SetOnClick([&] { ++clicks; });
    pump_.Step();
    EXPECT_FALSE(rect.LaidOut()) << "nothing asked for the world's canvases";

    // Only the parent is moved, so the flag's rect has to take its place from the whole chain of
    // transforms. The press is then what first asks for the layout.
    unit.GetTransform().localPosition = {2, 1, 0};
    pump_.Step();
    const Vector2 at = world().Drawing().WorldPlacement().ToScreen({2, 1});
    Input& input = world().GetInput();
    input.PressPointer(at);
    pump_.Step();
    input.ReleasePointer(at);
    pump_.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(rect.LaidOut());
    EXPECT_THAT(HitNames(world().Drawing().WorldPlacement().ToScreen({0, 0})), IsEmpty())
        << "it left the origin";
}

// A canvas below a canvas is laid out as part of the outer one only; which is outer follows every
// move of an ancestor and every canvas an ancestor gains.
TEST_F(RaycastTest, ANestedCanvasFollowsTheMovesOfItsAncestorsAndTheCanvasesTheyGain) {
    GameObject& root = world().CreateObject("Root");
    GameObject& holder = world().CreateObject("Holder", &root);
    GameObject& inner = world().CreateObject("Inner", &holder);
    inner.AddComponent<RectTransform>();
    inner.AddComponent<Canvas>();
    // Counts nodes by object identity. An object laid out both by its own canvas and by an outer
    // one would count 2, and a forgotten one 0.
    const auto laidOut = [&](const GameObject& object) {
        const auto& nodes = world().Drawing().Nodes();
        return std::count_if(nodes.begin(), nodes.end(),
                             [&](const UiNode& node) { return node.object == &object; });
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        // The holder has neither a canvas nor a rect, so it gets a node only when some canvas
        // above it is laid out. That tells which canvas counts as the outer one.
        long holderNodes;
    };
    // The cases build on each other and must keep their order: the third takes the root out from
    // under canvas_ again, so that the fourth can owe its node to the root's own canvas alone.
    const Case cases[] = {
        {"a root of its own", [] {}, 0},
        {"its grandparent moved under a canvas", [&] { root.SetParent(&canvas_); }, 1},
        {"its grandparent made a root again", [&] { root.SetParent(nullptr); }, 0},
        {"its grandparent gains a canvas", [&] { root.AddComponent<Canvas>(); }, 1},
    };
    for (const Case& step : cases) {
        step.change();
        pump_.Step();
        EXPECT_EQ(laidOut(inner), 1) << step.what;
        EXPECT_EQ(laidOut(holder), step.holderNodes) << step.what;
    }
}

// Runs its action at frame step 7, after the layout.
class Acting final : public Behaviour {
public:
    // Empty until a test sets it, so earlier frames do nothing; once set, it runs on every update.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

// Names, subtree ends and clips of the last layout, in draw order.
std::vector<std::string> Layout(World& world) {
    std::vector<std::string> lines;
    for (const UiNode& node : world.Drawing().Nodes()) {
        // The subtree end is the index one past the last node of the object's subtree, so a leaf
        // at index 2 reads "to 3".
        lines.push_back(node.object->Name() + " to " + std::to_string(node.subtreeEnd) +
                        (node.clip ? " clipped" : ""));
    }
    return lines;
}

TEST_F(RaycastTest, WhatIsDestroyedAfterTheLayoutLeavesItAsALayoutAfterwardsWouldBe) {
    GameObject& back = Square(canvas_, "Back", 0, 0, 400);
    back.AddComponent<RectMask>();
    Square(back, "BackChild", 100, 100, 100);
    GameObject& middle = Square(back, "Middle", 150, 150, 400);
    Square(middle, "MiddleChild", 150, 150, 100);
    Square(back, "AfterMiddle", 0, 0, 50);
    Square(canvas_, "Front", 300, 300, 100);
    auto& killer = world().CreateObject("Killer").AddComponent<Acting>();
    pump_.Step();

    // The action would run again on a further frame, with a reference to an object already
    // destroyed, so just one Step follows.
    killer.onUpdate = [&] { world().Destroy(middle); };
    pump_.Step();
    const std::vector<std::string> kept = Layout(world());
    // Seven nodes become five. Middle and its child held indices 3 and 4, so AfterMiddle moves
    // from 5 to 3, Back's end drops from 6 to 4 and the canvas's from 7 to 5.
    EXPECT_THAT(kept, ElementsAre("Canvas to 5", "Back to 4", "BackChild to 3 clipped",
                                  "AfterMiddle to 4 clipped", "Front to 5"));
    // Canvas point (175, 175), where the middle square was, is screen (87.5, 872.5).
    EXPECT_THAT(HitNames({87.5f, 872.5f}), ElementsAre("BackChild", "Back"));
    // A layout from scratch has to give the same lines. They were copied into strings beforehand,
    // so the new layout cannot alter them.
    world().Drawing().LayOut();
    EXPECT_EQ(kept, Layout(world()));
}

} // namespace
} // namespace engine::ui

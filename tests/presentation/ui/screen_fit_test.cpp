/*
 * Checks how the interface fits the screen: the camera's view height, panels held inside the safe
 * area, the canvas lookups and the particle effects shown under an object. The tests build a small
 * world in a FramePump, set a screen size or simulated insets and then step frames, since most
 * results appear with a frame. Sizes follow from a design of 1280 x 1920 at 100 pixels per world
 * unit, the same default that ReferenceResolution gives without a canvas.
 */
#include "engine/drawing/particle_emitter.h"
#include "engine/ui/rect_transform.h"
#include "presentation/ui/camera_size_updater.h"
#include "presentation/ui/reference_resolution.h"
#include "presentation/ui/safe_area_panel.h"
#include "presentation/ui/ui.h"
#include "state/config/settings.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"
#include "tests/support/temp_content_folder.h"
#include "tests/support/ui_builder.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector2;

TEST(CameraSizeUpdaterTest, TheViewHeightKeepsTheChosenDesignDimensionVisible) {
    struct Case {
        CameraSizeUpdater::BaseType base;
        int width;
        int height;
        float size;
    };
    // The size is half the view height in world units. Keeping the height gives 1920 / 2 / 100 =
    // 9.6. Keeping the width scales 1280 by the screen's height over its width: 1280 * 2000 / 1000
    // / 200 = 12.8, or 1280 * 1250 / 1000 / 200 = 8. Both takes the larger of the two, so neither
    // dimension is cut off.
    const Case cases[] = {
        {CameraSizeUpdater::BaseType::Both, 1000, 2000, 12.8f}, // taller than the design: width kept
        {CameraSizeUpdater::BaseType::Both, 1000, 1250, 9.6f},  // wider: height kept
        {CameraSizeUpdater::BaseType::Height, 1000, 2000, 9.6f},
        {CameraSizeUpdater::BaseType::Width, 1000, 1250, 8.0f},
    };
    for (const Case& c : cases) {
        support::FramePump pump;
        engine::World& world = pump.GetWorld();
        world.MainCamera().SetScreenSize(c.width, c.height);
        GameObject& cameraObject = world.CreateObject("Camera");
        // Inactive while the component is added, so that its base type is set before activation
        // fits the camera. The size is then read without stepping a frame.
        cameraObject.SetActive(false);
        cameraObject.AddComponent<CameraSizeUpdater>()._baseType = c.base;
        cameraObject.SetActive(true);
        EXPECT_FLOAT_EQ(world.MainCamera().OrthographicSize(), c.size) << c.width << "x" << c.height;
    }
}

TEST(CameraSizeUpdaterTest, AlwaysUpdatingFollowsAResize) {
    support::FramePump pump;
    engine::World& world = pump.GetWorld();
    world.MainCamera().SetScreenSize(1000, 1250);
    auto& updater = world.CreateObject("Camera").AddComponent<CameraSizeUpdater>();
    // The base type stays at its default here, and the two sizes match those of Both: 9.6 for the
    // wide screen, 12.8 for the tall one.
    updater._isAlwaysUpdate = true;
    pump.Step();
    EXPECT_FLOAT_EQ(world.MainCamera().OrthographicSize(), 9.6f);
    world.MainCamera().SetScreenSize(1000, 2000);
    pump.Step();
    EXPECT_FLOAT_EQ(world.MainCamera().OrthographicSize(), 12.8f);
}

TEST(SafeAreaPanelTest, APanelIsFittedToTheSafeAreaByAnchorsOnceInARelease) {
    // A static shared with other tests, put back by hand on the last line. The test uses EXPECT
    // throughout because a failing ASSERT would return before that.
    const bool production = Settings::ProductionMode;
    Settings::ProductionMode = true;
    support::FramePump pump;
    engine::World& world = pump.GetWorld();
    GameObject& canvas = support::MakeScreenCanvas(world, 1000, 2000);
    GameObject& panel =
        support::MakeUiObject(world, canvas, "SafeArea", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    panel.AddComponent<SafeAreaPanel>();
    // The insets are left, top, right and bottom in pixels. On 1000 x 2000 the minimum anchor is
    // 50 / 1000 = 0.05 and 200 / 2000 = 0.1; the maximum is 1 on the right and 1 - 100 / 2000 =
    // 0.95 at the top.
    world.Drawing().SetSimulatedSafeAreaInsets({50, 100, 0, 200});
    pump.Step();
    const auto* rect = panel.GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->anchorMin, (Vector2{0.05f, 0.1f}));
    EXPECT_EQ(rect->anchorMax, (Vector2{1, 0.95f}));
    world.Drawing().SetSimulatedSafeAreaInsets({});
    pump.Step();
    EXPECT_EQ(rect->anchorMin, (Vector2{0.05f, 0.1f})) << "a release build fits once";

    auto& target = *support::MakeUiObject(world, canvas, "Dialog").GetComponent<engine::ui::RectTransform>();
    // The insets are already cleared, yet the dialog still gets the anchors of the first fit. On
    // top of them it keeps a margin of 20 on every side, which is why the maximum offset is
    // negative.
    UI::SetSafeAreaSize(world, target, true);
    EXPECT_EQ(target.anchorMin, (Vector2{0.05f, 0.1f}));
    EXPECT_EQ(target.OffsetMin(), (Vector2{20, 20}));
    EXPECT_EQ(target.OffsetMax(), (Vector2{-20, -20}));
    Settings::ProductionMode = production;
}

TEST(UiLookupTest, TheMainCanvasFallsBackToTheMainPanelAndGivesTheReferenceResolution) {
    support::FramePump pump;
    engine::World& world = pump.GetWorld();
    EXPECT_EQ(ReferenceResolution(world), (Vector2{1280, 1920})) << "no canvas: the design default";
    GameObject& panel = world.CreateObject("MainPanel");
    EXPECT_EQ(UI::MainCanvasObject(world), &panel);
    GameObject& canvas = support::MakeScreenCanvas(world, 720, 1280, {750, 1334});
    canvas.SetName("MainCanvas");
    EXPECT_EQ(UI::MainCanvasObject(world), &canvas);
    // The base object stays the panel even when a canvas exists; the main canvas lookup alone
    // changes its answer.
    EXPECT_EQ(UI::BaseUIObject(world), &panel);
    EXPECT_EQ(ReferenceResolution(world), (Vector2{750, 1334}));
}

TEST(UiShowParticleTest, TheEffectPlaysUnderItsTargetAndGoesAfterItsTimeOrWithItsTarget) {
    support::TempContentFolder content;
    // The particles live for 2 s, longer than the 0.5 s the effect is given, so its removal can't
    // come from the particles dying.
    content.WriteRecord("Prefabs/Effects/Burst", nlohmann::json::parse(R"({
        "transform": {"position": [0, 1, 0], "scale": [2, 2, 2]},
        "components": [{"type": "ParticleEmitter", "fields": {"burstCount": 5, "lifetime": 2}}]})"));
    content.Rebuild();
    support::FramePump pump;
    engine::World& world = pump.GetWorld();
    GameObject& dialog = world.CreateObject("Dialog");
    GameObject* burst = UI::ShowParticle(dialog, "Prefabs/Effects/Burst", 0.5f, 3);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Name(), "Burst") << "named after its template";
    EXPECT_EQ(burst->Parent(), &dialog);
    EXPECT_EQ(burst->GetTransform().localScale.x, 6) << "its own scale times the size";
    EXPECT_EQ(burst->GetComponent<engine::drawing::ParticleEmitter>()->LiveParticles(), 5u)
        << "played once from its start";
    // A frame lasts 1/64 s, so 0.5 s is 32 frames: still there after 31, gone after one more.
    pump.Step(31);
    EXPECT_NE(world.Find("Burst"), nullptr);
    pump.Step();
    EXPECT_EQ(world.Find("Burst"), nullptr) << "destroyed after 0.5 s";

    GameObject* named = UI::ShowParticle(dialog, "Prefabs/Effects/Burst", 0.5f, 1, "BurstName");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Name(), "BurstName");
    world.Destroy(dialog);
    // Runs past the effect's own 32 frames as well, so its time also runs out after the target has
    // taken it away.
    pump.Step(40);
    EXPECT_EQ(world.Find("BurstName"), nullptr);

    support::CapturedLog log;
    GameObject& other = world.CreateObject("Other");
    // A path without a record gives null, so callers have to check the result.
    EXPECT_EQ(UI::ShowParticle(other, "Prefabs/Effects/Missing", 1), nullptr);
}

} // namespace

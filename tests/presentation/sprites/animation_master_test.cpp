/*
 * Checks how a sprite animation turns elapsed time into a frame, and how long the object that
 * shows it lives. Animation yields a routine that a Host runs: it adds a child to the area,
 * changes that child's sprite as frames are pumped, and normally removes it at the end. The tests
 * find running animations by looking through the area's children, and the last one loads the
 * shipped card assets instead of using made-up sprite names.
 */
#include "engine/behaviour.h"
#include "engine/ui/image.h"
#include "presentation/sprites/animation_master.h"
#include "state/masters/resource_master.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"
#include "tests/support/shipped_content.h"
#include "tests/support/ui_builder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::GameObject;

class Host final : public engine::Behaviour {};

TEST(AnimationFrameIndex, EachFrameHoldsItsTenthAndTheEndShowsTheLastFrame) {
    // The index is the progress times the frame count, cut to a whole number and held between 0
    // and the last frame: 0.299 * 10 = 2.99 gives 2, and 1 * 10 = 10 is held at 9. With no frames
    // at all the result is 0.
    struct Case {
        float timeStep;
        int frames;
        int expected;
    } const cases[] = {{0, 10, 0}, {0.299f, 10, 2}, {0.3f, 10, 3},  {0.399f, 10, 3}, {0.999f, 10, 9},
                       {1, 10, 9}, {1.5f, 10, 9},   {-0.1f, 10, 0}, {0.5f, 1, 0},    {0.5f, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(AnimationMaster::FrameIndex(c.timeStep, c.frames), c.expected)
            << "t = " << c.timeStep << " of " << c.frames;
    }
}

class AnimationMasterTest : public ::testing::Test {
protected:
    AnimationMasterTest()
        : host_(world().CreateObject("Host").AddComponent<Host>()),
          area_(support::MakeUiObject(world(), support::MakeScreenCanvas(world(), 720, 1280), "Area")) {
        for (int i = 0; i < 10; ++i) {
            master_.sprites.push_back("Frame" + std::to_string(i));
        }
        pump_.Step();
    }

    engine::World& world() { return pump_.GetWorld(); }
    std::vector<GameObject*> Runs() {
        std::vector<GameObject*> runs;
        for (GameObject* child : area_.Children()) {
            // A child that is marked for destruction may still be listed, so it is left out and
            // counts as gone.
            if (child->Name() == AnimationMaster::ObjectName && !child->Destroying()) {
                runs.push_back(child);
            }
        }
        return runs;
    }
    // Needs at least one run, since front() on an empty list is undefined; tests check the count
    // first where the run could have ended.
    std::string Shown() { return Runs().front()->GetComponent<engine::ui::Image>()->sprite; }

    // Must stay the first member: host_ and area_ are built from its world, and members are
    // initialised in the order of declaration.
    support::FramePump pump_;
    Host& host_;
    GameObject& area_;
    AnimationMaster master_;
    support::FreshRun fresh_;
};

TEST_F(AnimationMasterTest, TenFramesInOneSecondShowInTurnAndTheObjectGoesAtTheEnd) {
    // dt = 1/64 s: frame i shows while the progress k/64 lies in [i/10, (i+1)/10).
    host_.StartRoutine(master_.Animation(area_));
    // StartRoutine already takes the first step, so k starts at 1 before any frame is pumped.
    // Integer division gives the frame: k = 6 is 60/64 = 0 and k = 7 is 70/64 = 1. The 63rd pump
    // brings the progress to 64/64.
    for (int k = 1; k < 64; ++k) {
        ASSERT_EQ(Runs().size(), 1u) << "progress " << k << "/64";
        EXPECT_EQ(Shown(), "Frame" + std::to_string(k * 10 / 64)) << "progress " << k << "/64";
        pump_.Step();
    }
    EXPECT_TRUE(Runs().empty()) << "the run's last step ends it";
}

TEST_F(AnimationMasterTest, TheSpeedStretchesTheRunAndTheLastFrameCanStay) {
    master_.totalTime = 0.25f;
    host_.StartRoutine(master_.Animation(area_, 2.0f, engine::Color{1, 0, 0, 1}, false));
    EXPECT_EQ(Runs().front()->GetComponent<engine::ui::Image>()->color, (engine::Color{1, 0, 0, 1}));
    // 0.25 s stretched by 2 is 32 frames. The start and 30 pumps make 31 steps, and 31/32 of ten
    // frames is index 9.
    pump_.Step(30);
    EXPECT_EQ(Shown(), "Frame9") << "half speed: 0.5 s";
    // Now 41 steps have passed, beyond the 32 of the run; the false passed as the last argument
    // keeps the object and its last sprite.
    pump_.Step(10);
    ASSERT_EQ(Runs().size(), 1u);
    EXPECT_EQ(Shown(), "Frame9");
}

TEST_F(AnimationMasterTest, TwoRunsOnOneAreaPlaySideBySideAndNoFramesEndAtOnce) {
    host_.StartRoutine(master_.Animation(area_));
    host_.StartRoutine(master_.Animation(area_));
    EXPECT_EQ(Runs().size(), 2u);
    AnimationMaster empty;
    const engine::RoutineHandle run = host_.StartRoutine(empty.Animation(area_));
    // With no sprites the routine finishes inside StartRoutine and adds no child to the area.
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(Runs().size(), 2u);
}

TEST_F(AnimationMasterTest, ARunEndsWithItsArea) {
    const engine::RoutineHandle run = host_.StartRoutine(master_.Animation(area_));
    pump_.Step(5);
    world().Destroy(area_);
    pump_.Step(2);
    EXPECT_TRUE(run.IsDone());
}

TEST(AnimationMasterContent, TheCardRevealsHaveEightFramesAndASound) {
    support::FramePump pump;
    support::ShippedContent content(CASTLE_CARDS_CONTENT_DIR);
    for (const char* rarity : {"Normal", "Rare", "SuperRare"}) {
        auto load = ResourceMaster::Create<AnimationMaster>(std::string("Assets/Model/Animation/Card") +
                                                            rarity + ".asset");
        pump.Step(2);
        ASSERT_TRUE(load.IsDone());
        const auto master = load.Get();
        ASSERT_NE(master, nullptr) << rarity;
        EXPECT_EQ(master->sprites.size(), 8u) << rarity;
        EXPECT_NE(master->AudioClip(), nullptr) << rarity;
        EXPECT_TRUE(master->DestroyAddressableAssets());
    }
    // Counted after all three rarities, so a handle left open by one of them would show up here.
    EXPECT_EQ(content.Assets().OpenHandles(), 0u);
}

} // namespace

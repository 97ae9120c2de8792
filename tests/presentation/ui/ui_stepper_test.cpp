/*
 * Checks the small helpers that interface code asks once a frame: the refresh timer, the one-time
 * render check, the animation stepper and the tap detector. They get the frame time or the input
 * passed in, so no world is needed. The timer and the render check also depend on DataCenter's
 * statics, which LoadedGame sets for one scope.
 */
#include "engine/camera.h"
#include "engine/input.h"
#include "presentation/ui/ui.h"
#include "presentation/ui/ui_sounds.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A loaded saved game that is no new game, for the refresh gates.
class LoadedGame {
public:
    LoadedGame() {
        auto data = std::make_shared<GameData>();
        data->userId = "player";
        DataCenter::data = data;
        DataCenter::loaded = true;
    }
    // Puts the statics back, since the next test expects to start with no game loaded.
    ~LoadedGame() {
        DataCenter::data.reset();
        DataCenter::loaded = false;
    }
};

TEST(UiRenderTimerTest, HalfASecondAtAnEighthASecondFiresOnTheFifthFrameAndStartsOver) {
    LoadedGame game;
    UI::RenderTimer timer(0.5f);
    std::vector<int> fired;
    // Four frames sum to exactly 0.5, which isn't over the period; the fifth makes 0.625 and
    // fires. The sum then restarts at zero: carrying the extra 0.125 over would fire on frame 9
    // instead of 10.
    for (int frame = 1; frame <= 10; ++frame) {
        if (timer.CanRender(0.125f)) {
            fired.push_back(frame);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{5, 10})) << "0.5 s summed is not yet more than the period";
}

TEST(UiRenderTimerTest, BeforeTheLoadOrInANewGameNothingFiresNorSumsUp) {
    UI::RenderTimer timer(0.5f);
    // Ten seconds is far over the period, so the refusal comes from the gate, and the time isn't
    // added to the sum either.
    EXPECT_FALSE(timer.CanRender(10));
    EXPECT_EQ(timer.renderTimer, 0) << "not loaded";
    {
        LoadedGame game;
        DataCenter::data->userId.reset();
        EXPECT_FALSE(timer.CanRender(10));
        EXPECT_EQ(timer.renderTimer, 0) << "a new game";
        UI::FirstRanderChecker checker;
        // A refused call doesn't use up the single true answer.
        EXPECT_FALSE(checker.CanInitRender());
        DataCenter::data->userId = "player";
        EXPECT_TRUE(checker.CanInitRender());
        EXPECT_FALSE(checker.CanInitRender()) << "once only";
    }
}

TEST(UiAnimationTest, TheStepperAdvancesByTheFrameTimeAndAZeroDurationNeverSteps) {
    UI::Animation stepper(0.5f);
    // timeStep is the share of the duration done: 0.25 / 0.5 = 0.5, then 1. The call that reaches
    // 1 already returns false, so a loop on IsNext ends without a pass for the final value.
    EXPECT_TRUE(stepper.IsNext(0.25f));
    EXPECT_FALSE(stepper.IsNext(0.25f));
    EXPECT_FLOAT_EQ(stepper.timeStep, 1);
    UI::Animation none(0);
    none.timeStep = 0.3f;
    EXPECT_FALSE(none.IsNext(0.25f));
    EXPECT_FLOAT_EQ(none.timeStep, 0.3f);
    stepper.ReSet(2);
    EXPECT_EQ(stepper.timeStep, 0);
    EXPECT_EQ(stepper.animationTime, 2);
}

TEST(UiMouseTest, APressThatMovesMoreThanTheSlopIsNoTapAndSilencesTheTapEffect) {
    engine::Camera camera;
    camera.SetScreenSize(720, 1280);
    camera.SetOrthographicSize(6.4f); // 100 pixels per world unit
    int silenced = 0;
    UiSounds::Instance().notUseTapEffect = [&] { ++silenced; };
    struct Case {
        const char* name;
        engine::Vector2 moveTo;
        bool tap;
    };
    for (const Case& c : {Case{"still", {100, 100}, true}, Case{"within the slop", {119, 100}, true},
                          Case{"dragged", {121, 100}, false}}) {
        // Fresh for each case, so a drag isn't remembered into the next one.
        engine::Input input;
        UI::Mouse mouse;
        input.PressPointer({100, 100});
        input.Latch();
        EXPECT_FALSE(mouse.IsTap(input, camera)) << c.name;
        input.MovePointer(c.moveTo);
        input.Latch();
        EXPECT_FALSE(mouse.IsTap(input, camera)) << c.name;
        // Released where it was pressed, so the drag has to be remembered from the frame in
        // between. The slop lies between the 19 and 21 pixels tried, around 0.2 world units.
        input.ReleasePointer({100, 100});
        input.Latch();
        EXPECT_EQ(mouse.IsTap(input, camera), c.tap) << c.name;
    }
    EXPECT_EQ(silenced, 1);
    // The callback refers to a local counter, so it must not outlive this test.
    UiSounds::Instance() = {};
}

} // namespace

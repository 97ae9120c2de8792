/*
 * Checks the fader that covers the screen, changes the scene under full cover and uncovers it
 * again. The fixture registers two scenes that each create a fader, so a change also shows that
 * the first one survives and the newcomer goes. Tests start a transition with LoadScene, advance
 * it frame by frame with the pump, and compare the fader's state with what the world actually
 * draws. The last tests cover a missing fader and the developer panel's texts.
 */
#include "engine/ui/draw_list.h"
#include "presentation/fade/fade_manager.h"
#include "tests/state/build_mode.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// dt = 1/64 s, so a 0.25 s half takes 16 frames and every time value is exact.
class FadeManagerTest : public ::testing::Test {
protected:
    FadeManagerTest() {
        // DrawnCover recognises the cover by exactly this size, so the two must change together.
        world().MainCamera().SetScreenSize(720, 1280);
        world().Scenes().Register("TitleScene", [](engine::World& scene) {
            scene.CreateObject("FadeManager").AddComponent<FadeManager>();
        });
        world().Scenes().Register("MainScene", [this](engine::World& scene) {
            ++mainLoads_;
            // A later scene's own fader goes; the first one stays.
            scene.CreateObject("FadeManager").AddComponent<FadeManager>();
        });
        world().LoadScene("TitleScene");
        // The loaded scene becomes active during a step; until then there is no fader for the
        // tests to use.
        pump_.Step();
    }

    engine::World& world() { return pump_.GetWorld(); }
    // Needs a living fader, as the pointer is followed unchecked; the test without one calls
    // Instance itself.
    FadeManager& fader() { return *FadeManager::Instance(); }

    // The cover's alpha as drawn this frame; nothing when no cover is drawn.
    std::optional<float> DrawnCover() {
        engine::ui::DrawList list;
        world().BuildDrawList(list);
        for (const auto& command : list.commands) {
            const auto& quad = command.quad;
            // The first quad that fills the whole screen counts as the cover, whatever drew it.
            if (command.kind == engine::ui::DrawCommand::Kind::Quad && quad.destination.width == 720 &&
                quad.destination.height == 1280) {
                return quad.color.a;
            }
        }
        return std::nullopt;
    }

    support::FramePump pump_;
    int mainLoads_ = 0;
    support::FreshRun fresh_;
};

// The whole transition takes 34 steps: 16 to darken, one to change the scene at alpha 1, 16 to
// clear and one to finish.
TEST_F(FadeManagerTest, TheCoverDarkensFrameByFrameTheSceneChangesUnderFullCoverAndItClearsAgain) {
    fader().LoadScene("MainScene", 0.25f);
    EXPECT_TRUE(fader().isFading);
    EXPECT_EQ(fader().fadeAlpha, 0) << "the first step shows no cover yet";
    // Each frame adds 1/16, so frame 4 draws 0.25 and frame 16 draws 1. The old scene stays active
    // even at full cover.
    for (int k = 1; k <= 16; ++k) {
        pump_.Step();
        EXPECT_FLOAT_EQ(fader().fadeAlpha, k / 16.0f) << "fade-out frame " << k;
        EXPECT_EQ(DrawnCover(), fader().fadeAlpha) << "fade-out frame " << k;
        EXPECT_EQ(world().ActiveSceneName(), "TitleScene");
    }
    pump_.Step();
    EXPECT_EQ(world().ActiveSceneName(), "MainScene");
    EXPECT_EQ(fader().fadeAlpha, 1) << "the new scene's first frame is fully covered";
    EXPECT_EQ(DrawnCover(), 1.0f);
    for (int k = 1; k <= 16; ++k) {
        pump_.Step();
        EXPECT_FLOAT_EQ(fader().fadeAlpha, 1 - k / 16.0f) << "fade-in frame " << k;
    }
    // The alpha has reached 0, but the transition ends one step later.
    EXPECT_TRUE(fader().isFading);
    pump_.Step();
    EXPECT_FALSE(fader().isFading);
    EXPECT_EQ(DrawnCover(), std::nullopt) << "no cover once the transition is over";
    EXPECT_EQ(mainLoads_, 1);
    EXPECT_EQ(&fader().GetGameObject(), world().Find("FadeManager"))
        << "the later scene's copy removed itself";
}

// The requests fall into both halves: after step 5 the cover is darkening, and after step 25 it is
// clearing, with "MainScene" already active. By step 65 an accepted "TitleScene" request would
// have shown in the active scene.
TEST_F(FadeManagerTest, ASecondRequestDuringAFadeIsIgnored) {
    fader().LoadScene("MainScene", 0.25f);
    pump_.Step(5);
    fader().LoadScene("MainScene", 0.25f);
    pump_.Step(20);
    fader().LoadScene("TitleScene", 0.25f);
    pump_.Step(40);
    EXPECT_EQ(mainLoads_, 1);
    EXPECT_EQ(world().ActiveSceneName(), "MainScene");
    EXPECT_FALSE(fader().isFading);
}

TEST_F(FadeManagerTest, AnIntervalOfZeroOrLessSwitchesAtOnceWithoutACover) {
    for (float interval : {0.0f, -1.0f}) {
        // The two passes go to different scenes, 0 to "MainScene" and -1 back to "TitleScene", so
        // each has a real change to show.
        fader().LoadScene(interval == 0 ? "MainScene" : "TitleScene", interval);
        EXPECT_FALSE(fader().isFading) << interval;
        pump_.Step();
        EXPECT_EQ(world().ActiveSceneName(), interval == 0 ? "MainScene" : "TitleScene") << interval;
        EXPECT_EQ(DrawnCover(), std::nullopt) << interval;
    }
}

TEST_F(FadeManagerTest, WithoutAFaderTheLookupLogsAndGivesNone) {
    world().Destroy(fader().GetGameObject());
    // The destroyed fader has to be gone before the lookup.
    pump_.Step();
    DevelopmentBuild development;
    // Starts after the removal, so the exact comparison below sees just what the lookup logs.
    support::CapturedLog log;
    EXPECT_EQ(FadeManager::Instance(), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"FadeManageris nothing"});
}

// Collects the drawn texts in drawing order, which the panel checks rely on.
std::vector<std::string> DrawnTexts(engine::World& world) {
    engine::ui::DrawList list;
    world.BuildDrawList(list);
    std::vector<std::string> texts;
    for (const auto& command : list.commands) {
        if (command.kind == engine::ui::DrawCommand::Kind::Text) {
            texts.push_back(command.text.utf8);
        }
    }
    return texts;
}

TEST_F(FadeManagerTest, TheDeveloperPanelShowsInDevelopmentBuildsOnlyAndNeverDuringAFade) {
    {
        // The block ends the production build before the development build begins.
        ProductionBuild release;
        pump_.Step();
        EXPECT_TRUE(DrawnTexts(world()).empty());
    }
    DevelopmentBuild development;
    pump_.Step();
    EXPECT_EQ(DrawnTexts(world()), (std::vector<std::string>{"Fade Manager(Debug Mode)",
                                                             "Current Scene : TitleScene", "Load Level"}));
    // With no scenes to offer, the panel ends in a message, so the last text is the one to check.
    fader().sceneNames.clear();
    pump_.Step();
    EXPECT_EQ(DrawnTexts(world()).back(), "Scene not found.");
    fader().LoadScene("MainScene", 0.25f);
    pump_.Step();
    EXPECT_TRUE(DrawnTexts(world()).empty());
}

} // namespace

/*
 * Runs parsed scripts against a real world and a fake host, and compares what each frame's input
 * held with what the steps should have caused. The fixture loads a small scene and gives its
 * objects rectangles and texts through the host's maps. Its Run method asks the runner for work
 * before each frame, steps the world and records the input, until the runner reports an end. Steps
 * that take no frame are seen through the screenshots the host notes down or through the report.
 */
#include "app/script/script_runner.h"
#include "engine/world.h"
#include "tests/support/frame_pump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace app {
namespace {

using Status = ScriptRunner::Status;

// Canvas units are two screen pixels; rects and texts are set by the test.
class FakeHost final : public ScriptHost {
public:
    // Keeps a reference, so the world must outlive the host.
    explicit FakeHost(engine::World& world) : world_(world) {}

    engine::World& GetWorld() override { return world_; }
    // An object the test gave no rectangle counts as having no area, which is how a tap on the
    // bare canvas fails.
    std::optional<engine::Rect> ScreenRectOf(const engine::GameObject& object) const override {
        const auto found = rects.find(&object);
        return found != rects.end() ? std::optional(found->second) : std::nullopt;
    }
    std::optional<std::string> TextOf(const engine::GameObject& object) const override {
        const auto found = texts.find(&object);
        return found != texts.end() ? std::optional(found->second) : std::nullopt;
    }
    // The factor of two shows whether a point was converted: the canvas point 10, 20 must arrive
    // as 20, 40, while a rectangle from ScreenRectOf is in screen pixels already.
    engine::Vector2 CanvasToScreen(engine::Vector2 canvasPoint) const override { return canvasPoint * 2; }
    std::optional<std::string> SaveScreenshot(const std::filesystem::path& file) override {
        // The frame count stored with the file shows when the step ran, which the recorded inputs
        // cannot show for a step that takes no frame.
        shots.push_back({file, world_.FrameCount()});
        return screenshotError;
    }

    std::map<const engine::GameObject*, engine::Rect> rects;
    std::map<const engine::GameObject*, std::string> texts;
    std::vector<std::pair<std::filesystem::path, std::uint64_t>> shots;
    // Empty means the screenshot succeeded. A test sets it to make each screenshot fail with this
    // text.
    std::optional<std::string> screenshotError;

private:
    engine::World& world_;
};

// What one frame's input held.
struct FrameInput {
    bool down = false;
    bool up = false;
    engine::Vector2 position;
    bool back = false;
    std::string typed;

    // Compares all the fields, so an expected frame also says what must not have happened in it.
    friend bool operator==(const FrameInput&, const FrameInput&) = default;
    friend std::ostream& operator<<(std::ostream& out, const FrameInput& input) {
        return out << "{down " << input.down << ", up " << input.up << ", at " << input.position.x << ","
                   << input.position.y << ", back " << input.back << ", typed \"" << input.typed << "\"}";
    }
};

FrameInput Pointer(bool down, bool up, engine::Vector2 at) {
    FrameInput input;
    input.down = down;
    input.up = up;
    input.position = at;
    return input;
}

// Leaves the position at its default, so a frame equal to this one also had the pointer at that
// position.
FrameInput Keyboard(bool back, std::string typed) {
    FrameInput input;
    input.back = back;
    input.typed = std::move(typed);
    return input;
}

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        engine::World& world = pump.GetWorld();
        world.Scenes().Register("TitleScene", [](engine::World& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            scene.CreateObject("Start", &canvas);
            scene.CreateObject("Hidden", &canvas).SetActive(false);
        });
        world.LoadScene("TitleScene");
        // The scene is loaded by running a frame, so the objects are looked up after it. This
        // frame is the 1 in the frame counts the tests expect.
        pump.Step();
        start = world.Find("Start");
        hidden = world.Find("Hidden");
        host.rects[start] = {100, 200, 50, 20};
        // The hidden object has an area too, so a tap on it can fail only for being inactive.
        host.rects[hidden] = {0, 0, 10, 10};
        host.texts[start] = "はじめる";
    }

    // Runs the script to its end, keeping each frame's input.
    Status Run(const std::string& text) {
        const ParsedScript parsed = ParseScript(text, "steps.txt");
        EXPECT_TRUE(parsed.script) << parsed.error;
        ScriptRunner runner(*parsed.script, host, support::FramePump::FrameSeconds, report);
        Status status = Status::Running;
        // BeforeFrame queues a frame's input and the step delivers it, so the two must alternate
        // in this order. The call that returns an end status gets no frame, and steps that take no
        // time leave no entry in frames.
        while ((status = runner.BeforeFrame()) == Status::Running) {
            pump.Step();
            const engine::Input& input = pump.GetWorld().GetInput();
            FrameInput seen = Pointer(input.PointerDown(), input.PointerUp(), input.PointerPosition());
            seen.back = input.KeyDown(engine::BackKey);
            seen.typed = input.TypedText();
            // Appends without clearing, so a test that calls Run again empties frames and the
            // report itself.
            frames.push_back(seen);
        }
        return status;
    }

    // Declared before the host, which is built from this pump's world.
    support::FramePump pump;
    FakeHost host{pump.GetWorld()};
    engine::GameObject* start = nullptr;
    engine::GameObject* hidden = nullptr;
    std::ostringstream report;
    std::vector<FrameInput> frames;
};

TEST_F(ScriptRunnerTest, ATapPressesBeforeOneFrameAndReleasesBeforeTheNextAtTheObjectsCentre) {
    EXPECT_EQ(Run("tap Canvas/Start\ntap 10 20\n"), Status::Finished) << report.str();
    // The object's centre is 100 + 50 / 2 = 125 and 200 + 20 / 2 = 210. Each tap takes two frames,
    // and the second tap presses in the frame right after the first one's release.
    EXPECT_THAT(frames,
                ::testing::ElementsAre(Pointer(true, false, {125, 210}), Pointer(false, true, {125, 210}),
                                       Pointer(true, false, {20, 40}), Pointer(false, true, {20, 40})));
}

TEST_F(ScriptRunnerTest, WaitsHoldForWholeFramesAndChecksAndScreenshotsTakeNone) {
    const std::string script = "wait 0.5 s\n" // 32 frames of 1/64 s
                               "screenshot a.png\n"
                               "wait 0.01 s\n" // rounded up to one
                               "wait 3 frames\n"
                               "wait 0 s\n"
                               "expect text Canvas/Start はじめる\n"
                               "screenshot b.png\n";
    EXPECT_EQ(Run(script), Status::Finished) << report.str();
    // 32 frames for the half second, 1 for the 0.01 s and 3 counted ones make 36. The wait of 0 s
    // adds none.
    EXPECT_EQ(frames.size(), 36u);
    // The fixture stepped one frame to load its scene.
    ASSERT_EQ(host.shots.size(), 2u);
    EXPECT_EQ(host.shots[0], (std::pair<std::filesystem::path, std::uint64_t>{"a.png", 1 + 32}));
    EXPECT_EQ(host.shots[1], (std::pair<std::filesystem::path, std::uint64_t>{"b.png", 1 + 36}));
}

TEST_F(ScriptRunnerTest, ADragPressesMovesOverItsFramesAndReleasesAtTheEnd) {
    // 0.0625 s is 4 frames of 1/64 s, and the way is 200 screen pixels, so the pointer moves 50 a
    // frame. The press comes before the first move, which makes five frames in all.
    EXPECT_EQ(Run("drag 0 0 100 0 0.0625\n"), Status::Finished) << report.str();
    EXPECT_THAT(frames,
                ::testing::ElementsAre(Pointer(true, false, {0, 0}), Pointer(false, false, {50, 0}),
                                       Pointer(false, false, {100, 0}), Pointer(false, false, {150, 0}),
                                       Pointer(false, true, {200, 0})));
}

TEST_F(ScriptRunnerTest, AKeyAndTypedTextArriveForOneFrame) {
    EXPECT_EQ(Run("key back\ntype \"城 castle\"\n"), Status::Finished) << report.str();
    EXPECT_THAT(frames, ::testing::ElementsAre(Keyboard(true, ""), Keyboard(false, "城 castle")));
}

TEST_F(ScriptRunnerTest, AFailedStepIsReportedWithItsLineWhatWasExpectedAndWhatWasFound) {
    struct Case {
        std::string line;
        std::string report;
    };
    const Case cases[] = {
        {"expect scene MainScene", "expected the scene \"MainScene\", found \"TitleScene\""},
        {"expect active Canvas/Hidden", "expected \"Canvas/Hidden\" active, found it inactive"},
        {"expect active Canvas/Nothing", "expected \"Canvas/Nothing\" active, found no object there"},
        {"expect inactive Canvas/Start", "expected \"Canvas/Start\" inactive, found it active"},
        {"expect text Canvas/Start \"Start\"", "expected the text \"Start\", found \"はじめる\""},
        {"expect text Canvas \"Start\"", "expected the text \"Start\", found an object without text"},
        {"expect text Canvas/Nothing \"Start\"", "expected the text \"Start\", found no object there"},
        {"tap Canvas/Nothing", "no object at \"Canvas/Nothing\""},
        {"tap Canvas/Hidden", "\"Canvas/Hidden\" is not active"},
        {"tap Canvas", "\"Canvas\" has no area on screen to tap"},
        {"screenshot /full/disk.png", "no room left"},
    };
    // Set for the whole table, but only the screenshot row reaches it.
    host.screenshotError = "no room left";
    for (const Case& c : cases) {
        report.str("");
        frames.clear();
        EXPECT_EQ(Run("# a check\n" + c.line + "\nwait 5 frames\n"), Status::Failed) << c.line;
        EXPECT_EQ(report.str(), "steps.txt:2: " + c.line + ": " + c.report + "\n");
        EXPECT_TRUE(frames.empty()) << c.line << ": nothing after the failure runs";
    }
    report.str("");
    EXPECT_EQ(Run("expect scene TitleScene\nexpect active Canvas/Start\nexpect inactive Canvas/Hidden\n"
                  "expect inactive Canvas/Hidden/Below\n"),
              Status::Failed);
    EXPECT_THAT(report.str(), ::testing::StartsWith("steps.txt:4: "));
}

} // namespace
} // namespace app

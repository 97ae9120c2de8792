/*
 * Runs short scripts against a small live canvas and checks clicks, label text, drawn pixels and
 * failed screenshots. The fixture builds the canvas, and Run parses a script and alternates its
 * steps with frames of the pump. A screenshot step goes through the host's callback, which draws
 * into the offscreen renderer before saving, so a test can read the same pixels back afterwards.
 * The last test makes the save fail in three ways and looks for leftovers.
 */
#include "app/scoped_text_measurer.h"
#include "app/script/game_script_host.h"
#include "app/script/script_runner.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/frame_pump.h"
#include "tests/support/temp_folder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace app {
namespace {

using engine::sdl::Rgba;

// A screen canvas of the default reference resolution (1280x1920) on a 640x960 screen, so one
// canvas unit is half a pixel: a red button in the middle and a label above it.
class GameScriptHostTest : public ::testing::Test {
protected:
    GameScriptHostTest() {
        engine::World& world = pump.GetWorld();
        world.MainCamera().SetScreenSize(640, 960);
        engine::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();

        engine::GameObject& start = world.CreateObject("Start", &canvas);
        // At half a pixel to the unit this is 200x100 pixels around (320, 480), so the button
        // covers x 220 to 420 and y 430 to 530.
        start.AddComponent<engine::ui::RectTransform>().sizeDelta = {400, 200};
        start.AddComponent<engine::ui::Image>().color = {1, 0, 0, 1};
        start.AddComponent<engine::ui::Button>().SetOnClick([this] { ++clicks; });

        engine::GameObject& label = world.CreateObject("Label", &canvas);
        auto& place = label.AddComponent<engine::ui::RectTransform>();
        place.sizeDelta = {800, 120};
        // 400 units up is 200 pixels, which puts the label's centre at y 280, clear of the
        // button's top edge at 430.
        place.anchoredPosition = {0, 400};
        auto& text = label.AddComponent<engine::ui::Text>();
        text.fontSize = 60;
        text.SetText("お城を守れ 保卫城堡");
        pump.Step();
    }

    ScriptRunner::Status Run(const std::string& text) {
        // The parse result is dereferenced unchecked, so the text must be a valid script; errors
        // in the script itself can't be tested through here.
        ScriptRunner runner(*ParseScript(text, "steps.txt").script, host, support::FramePump::FrameSeconds,
                            report);
        ScriptRunner::Status status = ScriptRunner::Status::Running;
        // The runner acts before each frame, and the frame is stepped only while it is still
        // running. Once it finishes or fails, no further frame runs.
        while ((status = runner.BeforeFrame()) == ScriptRunner::Status::Running) {
            pump.Step();
        }
        return status;
    }

    // Members are built in this order and destroyed in reverse: the font must come before the
    // measurer and the renderer that are given it, and the host goes before the renderer its
    // callback uses.
    support::FramePump pump;
    const engine::sdl::SdlFont font;
    const ScopedTextMeasurer measurer{font};
    engine::sdl::OffscreenRenderer offscreen{font};
    GameScriptHost host{pump.GetWorld(),
                        [this](const engine::ui::DrawList& list, const std::filesystem::path& file) {
                            // Drawing comes first because the file is saved from the renderer's
                            // pixels; the result of the save is what tells the host whether the
                            // screenshot worked.
                            offscreen.Draw(list);
                            return offscreen.SavePng(file);
                        }};
    std::ostringstream report;
    int clicks = 0;
};

TEST_F(GameScriptHostTest, TapsByPathAndByCanvasPointClickTheButtonAndTextsAreReadAsShown) {
    EXPECT_EQ(Run("expect text Canvas/Label \"お城を守れ 保卫城堡\"\n"
                  "tap Canvas/Start\n"
                  "tap 640 960\n"  // the canvas's middle
                  "tap 640 1200\n" // below the button
                  "expect active Canvas/Start\n"),
              ScriptRunner::Status::Finished)
        << report.str();
    // The tap by path and the tap at the middle count. The third lands 240 units from the centre,
    // while the button reaches only 100.
    EXPECT_EQ(clicks, 2);
}

TEST_F(GameScriptHostTest, AScreenshotShowsTheButtonAndTheLabelsGlyphsInsideTheirRects) {
    const std::filesystem::path folder = support::MakeTempFolder("castle-cards-shot-");
    ASSERT_EQ(Run("screenshot " + (folder / "screen.png").string() + "\n"), ScriptRunner::Status::Finished)
        << report.str();
    EXPECT_TRUE(std::filesystem::exists(folder / "screen.png"));
    EXPECT_EQ(offscreen.PixelAt(320, 480), (Rgba{255, 0, 0, 255})) << "the button";
    // The button's right edge is at x 420, so x 430 is 10 pixels past it.
    EXPECT_EQ(offscreen.PixelAt(320 + 110, 480), offscreen.PixelAt(10, 10))
        << "beside the button: background";

    // The label spans x 120..520 and y 250..310 on screen.
    const Rgba background = offscreen.PixelAt(10, 10);
    int ink = 0;
    int outside = 0;
    // The scan stops at y 360, above the button, so its red pixels can't count as ink outside the
    // label.
    for (int y = 200; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool inside = x >= 120 && x < 520 && y >= 250 && y < 310;
            (inside ? ink : outside) += offscreen.PixelAt(x, y) != background ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 1000) << "the Japanese and Chinese glyphs drew";
    EXPECT_EQ(outside, 0);
    std::filesystem::remove_all(folder);
}

// The file-size limit stops a write as a full disk does, for as long as it stands.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // The default action of SIGXFSZ ends the process. It must be ignored before the limit
        // drops, so that a write past the limit returns an error instead.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. Keeping the hard limit lets the destructor raise the
        // soft one again without privileges.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit is lifted before the signal's old handling returns, so no write can meet the
        // low limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another object
    // still needs them.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*previous_)(int) = SIG_DFL;
};

// Such a step once held and left an empty picture behind.
TEST_F(GameScriptHostTest, AScreenshotThatCannotBeWrittenFailsItsStepAndLeavesNoPicture) {
    const std::filesystem::path folder = support::MakeTempFolder("castle-cards-shot-");
    // A directory that already holds the picture's name can't be replaced by a file.
    std::filesystem::create_directory(folder / "taken.png");
    struct Case {
        const char* name;
        std::filesystem::path file;
        std::optional<rlim_t> diskLeft;
    };
    const Case cases[] = {
        {"a device that takes nothing", "/dev/full", std::nullopt},
        {"a folder in its place", folder / "taken.png", std::nullopt},
        {"a full disk", folder / "full.png", 1000},
    };
    for (const Case& c : cases) {
        // The report is shared by the whole fixture, so without this an earlier case's message
        // could satisfy a later check.
        report.str("");
        std::optional<FullDisk> full;
        if (c.diskLeft) {
            full.emplace(*c.diskLeft);
        }
        EXPECT_EQ(Run("screenshot " + c.file.string() + "\n"), ScriptRunner::Status::Failed) << c.name;
        // The limit covers the whole process, so it is lifted as soon as the run ends, before the
        // test itself writes anything more.
        full.reset();
        EXPECT_NE(report.str().find("cannot "), std::string::npos) << c.name << ": " << report.str();
    }
    // Writing a temporary file and renaming it over the target would turn the device into a plain
    // file.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << "never replaced";
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    // The directory made above is the one entry allowed: neither full.png nor a temporary file may
    // remain.
    EXPECT_EQ(left, std::vector<std::string>{"taken.png"}) << "nothing half-written";
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace app

/*
 * Sets the stage for the dialog tests: a probe dialog that records its close hooks, and a fixture
 * that registers it as a component, writes four templates for it into a temporary content folder
 * and runs the game's UI on top. Tests open a dialog, advance time with Step or Seconds, tap in
 * canvas units and look the dialog up by object name. A closed dialog is gone from the world, so
 * the count that must outlive it is static and is reset by the fixture.
 */
#pragma once

#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_fields.h"
#include "tests/state/build_mode.h"
#include "tests/support/captured_log.h"
#include "tests/support/game/game_ui.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/temp_content_folder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A dialog that counts its hooks; its alpha and its veto are authored or set by the test.
class ProbeDialog final : public Dialog {
public:
    // Just the starting value: the template's "alpha" field replaces it, with 0.5 for "Probe" and
    // 0.8 for "Dim".
    float alpha = BaseBackgroundAlpha;
    bool allowClose = true;
    int beforeCloses = 0;
    int afterCloses = 0;
    // AfterClose of every probe, read once the dialog is gone.
    static inline int closedCount = 0;

    using Dialog::BackgroundAlpha;

protected:
    float BackgroundAlpha() override { return alpha; }
    // Counts before answering, so a vetoed attempt is counted as well.
    bool BeforeClose() override {
        ++beforeCloses;
        return allowClose;
    }
    void AfterClose() override {
        ++afterCloses;
        ++closedCount;
    }
};

// The game's UI on a 640x960 screen whose "MainCanvas" of 1280x1920 has a "MainPanel" 100 units in
// from each edge, with the probe dialog built in ("Probe", "Dim" at alpha 0.8, "Bare" without
// frame or background) and by address ("Main/Probe"), in a development build.
class DialogFixture : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 64;

    DialogFixture() {
        // Static, so without the reset it would carry over from an earlier test in the same
        // process.
        ProbeDialog::closedCount = 0;
        engine::templates::GetComponentRegistry().Register<ProbeDialog>(
            "ProbeDialog", [](engine::templates::FieldTable<ProbeDialog>& table) {
                // The panel references that ProbeTemplate fills in come from DialogFields; alpha
                // is the probe's own field.
                DialogFields(table).Field("alpha", &ProbeDialog::alpha);
            });
        std::filesystem::create_directories(content_.Root() / "Sprites");
        std::ofstream(content_.Root() / "Sprites" / "White.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)";
        content_.WriteRecord("Resources/Prefabs/Dialog/Probe", ProbeTemplate(0.5f, true));
        content_.WriteRecord("Resources/Prefabs/Dialog/Dim", ProbeTemplate(0.8f, true));
        content_.WriteRecord("Resources/Prefabs/Dialog/Bare", ProbeTemplate(0.5f, false));
        content_.WriteRecord("Assets/Scenes/Dialog/Main/Probe.prefab", ProbeTemplate(0.5f, true));
        // Comes after the last write, so that the records above are there to be built.
        content_.Rebuild();
        Step();
    }

    static nlohmann::json ProbeTemplate(float alpha, bool panels) {
        const nlohmann::json stretch = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
        nlohmann::json fields = {{"alpha", alpha}};
        nlohmann::json children = nlohmann::json::array();
        // Without panels the three references stay out of the fields too, so nothing names a child
        // that does not exist.
        if (panels) {
            fields.update(
                {{"backgroundPanel", "Background"}, {"framePanel", "Frame"}, {"closeButton", "Frame/Close"}});
            children = {
                {{"name", "Background"},
                 {"rect", stretch},
                 {"components",
                  {{{"type", "Image"}, {"fields", {{"sprite", "Sprites/White"}, {"color", "#000"}}}}}}},
                {{"name", "Frame"},
                 {"rect", {{"sizeDelta", {800, 600}}}},
                 {"components", {{{"type", "Image"}}}},
                 {"children",
                  {{{"name", "Close"},
                    {"rect", {{"anchoredPosition", {300, 200}}, {"sizeDelta", {120, 120}}}},
                    {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}}};
        }
        return {{"rect", stretch},
                {"components", {{{"type", "ProbeDialog"}, {"fields", fields}}}},
                {"children", children}};
    }

    engine::World& World() { return ui_.World(); }
    void Step(int frames = 1) { ui_.Step(frames); }
    void Seconds(double seconds) { ui_.Seconds(seconds); }

    // Press and release at a canvas point (canvas units from the centre, y up): two frames.
    void TapAt(engine::Vector2 canvasPoint) { ui_.TapAt({320 + canvasPoint.x / 2, 480 - canvasPoint.y / 2}); }
    // The frame is 600 high and ends 300 above the centre, so y = 800 lies on the background; on
    // the screen this is the point (320, 80).
    void TapOutside() { TapAt({0, 800}); }

    ProbeDialog* Opened(const std::string& name) {
        engine::GameObject* object = World().Find(name);
        return object != nullptr ? object->GetComponent<ProbeDialog>() : nullptr;
    }
    int SoundCount(const std::string& name) const { return ui_.SoundCount(name); }
    // Needs a dialog with a background panel, so it does not work for "Bare".
    float BackgroundAlphaOf(const ProbeDialog& dialog) const {
        return dialog.backgroundPanel->GetComponent<engine::ui::Image>()->color.a;
    }

    DevelopmentBuild developmentBuild_;
    support::CapturedLog log_;
    support::MemoryPreferences preferences_;
    support::TempContentFolder content_;
    // Declared last, so it is destroyed first, while the content folder and the preferences still
    // exist. The margin of 100 makes the main panel 1080x1720.
    support::GameUi ui_{{640, 960, {1280, 1920}, true, true, 100}};
};

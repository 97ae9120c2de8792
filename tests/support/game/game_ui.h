#pragma once

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_rect.h"
#include "engine/world.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/dialog_components.h"
#include "presentation/notices/dialog_notices.h"
#include "presentation/presentation_components.h"
#include "state/services/services.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"
#include "tests/support/game/dialog_recorder.h"
#include "tests/support/game/open_dialogs.h"
#include "tests/support/pointer.h"
#include "tests/support/services/recording_sounds.h"
#include "tests/support/ui_builder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// The game's UI on the frame pump, as the UI tests share it: the presentation's behaviours and
// the common dialogs registered, a screen canvas named "MainCanvas" (with a "MainPanel" filling
// it unless the screen says otherwise), a scene "Empty" to leave for, the rules' notices opening as
// the game's dialogs, the named sounds recorded, and the recorder writing down the dialogs that open. Every
// static of the run is fresh before and after. A fixture holds it after the content, preferences and log it
// runs on, so the world lets go of its loads before they go. dt = 1/64 s.
class GameUi {
public:
    static constexpr int FramesPerSecond = 64;

    struct Screen {
        int width = 720;
        int height = 1280;
        engine::Vector2 reference{1280, 1920};
        // Without one the scene's templates bring their own.
        bool canvas = true;
        bool mainPanel = true;
        // How far the main panel keeps from each edge of the canvas, in canvas units.
        float mainPanelInset = 0;
    };

    GameUi() : GameUi(Screen{}) {}
    explicit GameUi(const Screen& screen) {
        // After the run's statics were reset, so nothing undoes it.
        services::Services::Install(sounds_);
        services::Services::Install(notices_);
        engine::templates::ComponentRegistry& registry = engine::templates::GetComponentRegistry();
        RegisterPresentationComponents(registry);
        RegisterDialogComponents(registry);
        World().MainCamera().SetScreenSize(screen.width, screen.height);
        if (screen.canvas) {
            canvas_ = &MakeScreenCanvas(World(), screen.width, screen.height, screen.reference);
            canvas_->SetName("MainCanvas");
        }
        if (screen.canvas && screen.mainPanel) {
            const float inset = -2 * screen.mainPanelInset;
            MakeUiObject(World(), *canvas_, "MainPanel",
                         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {inset, inset}});
        }
        World().Scenes().Register("Empty", [](engine::World&) {});
        engine::GameObject& recorder = World().CreateObject("DialogRecorder");
        World().DontDestroyOnLoad(recorder);
        recorder_ = &recorder.AddComponent<DialogRecorder>();
    }
    ~GameUi() {
        // The loads still under way end before the world goes, so no task is left waiting.
        Step(3);
    }
    GameUi(const GameUi&) = delete;
    GameUi& operator=(const GameUi&) = delete;

    engine::World& World() { return pump_.GetWorld(); }
    // The canvas the UI was made with; a scene load takes it away.
    engine::GameObject& Canvas() { return *canvas_; }
    void Step(int frames = 1) { pump_.Step(frames); }
    void Seconds(double seconds) { Step(static_cast<int>(std::ceil(seconds * FramesPerSecond))); }
    // Long enough for a dialog asked for to open and be filled in.
    void Settle() { Step(3); }

    // Press and release at a screen point: two frames.
    void TapAt(engine::Vector2 screenPoint) { support::TapAt(pump_, screenPoint); }
    // Press and release over the middle of the object: two frames.
    void Tap(const engine::GameObject& object) {
        const engine::Rect area = engine::ui::ScreenRectOf(object).value_or(engine::Rect{});
        TapAt({area.x + area.width / 2, area.y + area.height / 2});
    }

    RecordingSounds& Sounds() { return sounds_; }
    int SoundCount(std::string_view name) const {
        const std::vector<std::string> names = sounds_.MenuNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // The dialogs opened so far, as the recorder writes them down.
    std::vector<std::string>& Shown() { return recorder_->shown; }
    template <class T> std::vector<T*> Open() { return OpenDialogs<T>(World()); }
    template <class T> T* Newest() { return NewestDialog<T>(World()); }
    // Agrees to the newest open confirmation (it pays its price first) and lets what follows open.
    void Agree() {
        ConfirmDialog* confirmation = Newest<ConfirmDialog>();
        ASSERT_NE(confirmation, nullptr) << "no confirmation is open";
        confirmation->Confirm();
        Settle();
    }
    // Closes every open dialog at once, without a sound.
    void CloseDialogs() {
        for (Dialog* dialog : Open<Dialog>()) {
            dialog->Close(true, false);
        }
        Seconds(0.5);
    }

private:
    FramePump pump_;
    RecordingSounds sounds_{pump_.GetWorld()};
    presentation::DialogNotices notices_{pump_.GetWorld()};
    engine::GameObject* canvas_ = nullptr;
    DialogRecorder* recorder_ = nullptr;
    FreshRun fresh_;
};

} // namespace support

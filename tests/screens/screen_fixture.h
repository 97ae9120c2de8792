#pragma once

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/dialog_components.h"
#include "presentation/notices/dialog_notices.h"
#include "presentation/ui/presentation_components.h"
#include "tests/state/models/economy_fixture.h"
#include "tests/support/frame_pump.h"
#include "tests/support/game/dialog_recorder.h"
#include "tests/support/game/open_dialogs.h"
#include "tests/support/services/recording_backend.h"
#include "tests/support/services/recording_chat.h"
#include "tests/support/services/recording_ranking.h"
#include "tests/support/services/recording_scenes.h"
#include "tests/support/ui_builder.h"

#include <string>
#include <utility>
#include <vector>

// A home screen on the frame pump over a loaded saved game (out of the tutorial, with a trusted
// clock) on a 720x1280 screen, with the shipped dialogs and badges. The scene changes, the backend,
// the ranking board and the chat record what they are asked; the rules' notices open as the game's
// dialogs, and the recorder writes down every dialog that opens.
class ScreenTest : public EconomyTest {
protected:
    static constexpr int LastStage = 20;
    static constexpr int FramesPerSecond = 64;

    void SetUp() override {
        EconomyTest::SetUp();
        for (const char* folder : {"Resources/Prefabs", "Prefabs/Dialog", "Sprites/Badge", "Sprites/Card",
                                   "Sprites/Fade", "Sprites/Talk", "Sprites/UI"}) {
            content_.CopyFrom(CASTLE_CARDS_CONTENT_DIR, folder);
        }
        WriteStages();
        data_->userId = "player-1";
        auto& registry = engine::templates::GetComponentRegistry();
        RegisterPresentationComponents(registry);
        RegisterDialogComponents(registry);
        services::Services::Install(scenes_);
        services::Services::Install(dialogNotices_);
        services::Services::Install(backend_);
        services::Services::Install(ranking_);
        services::Services::Install(chat_);
        canvas_ = &support::MakeScreenCanvas(World(), 720, 1280, {720, 1280});
        canvas_->SetName("MainCanvas");
        engine::GameObject& recorder = World().CreateObject("DialogRecorder");
        World().DontDestroyOnLoad(recorder);
        recorder_ = &recorder.AddComponent<support::DialogRecorder>();
    }

    // The loads still under way end before the world goes, so no task is left waiting.
    void TearDown() override {
        Step(2);
        EconomyTest::TearDown();
    }

    // Stages 0 to 20, out of the tutorial (stage 4 reached once), back on stage 0.
    void WriteStages() {
        std::string rows;
        for (int stage = 0; stage <= LastStage; ++stage) {
            rows += std::string(rows.empty() ? "" : ",") + R"({"level": )" + std::to_string(stage) +
                    R"(, "castleMaster": "Assets/Model/CastleMaster/Keep.asset"})";
        }
        content_.Write("Resources/CastleDataMaster", R"({"enemyCastleLevels": [)" + rows + "]}");
        content_.Write("Assets/Model/CastleMaster/Keep.asset", R"({"castleLevel": 3})");
        GoToStage(4);
        GoToStage(0);
    }
    void GoToStage(int stage) { Castle().AddReward(stage - Castle().Attacks(), 0, 0, true); }
    ::Castle& Castle() { return data_->castle; }

    engine::World& World() { return pump_.GetWorld(); }
    void Step(int frames = 1) { pump_.Step(frames); }
    void StepSeconds(double seconds) { pump_.Step(static_cast<int>(seconds * FramesPerSecond)); }
    // Long enough for a dialog asked for to open and be filled in.
    void Settle() { Step(3); }

    // The dialogs opened so far, as the recorder writes them down.
    std::vector<std::string>& Shown() { return recorder_->shown; }
    // Agrees to the newest open confirmation (it pays its price first) and lets what follows open.
    void Agree() {
        ConfirmDialog* confirmation = support::NewestDialog<ConfirmDialog>(World());
        ASSERT_NE(confirmation, nullptr);
        confirmation->Confirm();
        Settle();
    }
    // Closes every open dialog at once.
    void CloseDialogs() {
        for (Dialog* dialog : support::OpenDialogs<Dialog>(World())) {
            dialog->Close(true, false);
        }
        Step(30);
    }

    engine::GameObject& Ui(const std::string& name, support::RectSpec spec = {},
                           engine::GameObject* parent = nullptr) {
        return support::MakeUiObject(World(), parent != nullptr ? *parent : *canvas_, name, spec);
    }
    engine::ui::Text& TextObject(const std::string& name) {
        return Ui(name).AddComponent<engine::ui::Text>();
    }
    // Press and release at a screen point: two frames.
    void TapAt(engine::Vector2 point) {
        World().GetInput().PressPointer(point);
        Step();
        World().GetInput().ReleasePointer(point);
        Step();
    }

    support::FramePump pump_;
    engine::GameObject* canvas_ = nullptr;
    support::RecordingScenes scenes_{World()};
    presentation::DialogNotices dialogNotices_{World()};
    support::RecordingBackend backend_;
    support::RecordingRanking ranking_;
    support::RecordingChat chat_;
    support::DialogRecorder* recorder_ = nullptr;
};

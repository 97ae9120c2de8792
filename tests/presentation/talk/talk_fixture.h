#pragma once

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_rect.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/dialog_components.h"
#include "presentation/notices/dialog_notices.h"
#include "presentation/talk/talk_dialog.h"
#include "presentation/ui/presentation_components.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/services/recording_sounds.h"
#include "tests/support/shipped_content.h"
#include "tests/support/ui_builder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The shipped templates and talks on a 720x1280 screen with a "MainCanvas" and a "MainPanel", in
// English, with a saved game whose castle is "Aldmoor", and the named sounds recorded. dt = 1/64 s.
class TalkFixture : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 64;

    TalkFixture() {
        RegisterPresentationComponents(engine::templates::GetComponentRegistry());
        RegisterDialogComponents(engine::templates::GetComponentRegistry());
        services::Services::Install(notices_);
        services::Services::Install(sounds_);
        Localization::SetCurrentLanguage(Language::English);
        LocalizeMaster::ReflashAll();
        DataCenter::data = std::make_shared<GameData>();
        DataCenter::data->castle.name = "Aldmoor";
        engine::GameObject& canvas = support::MakeScreenCanvas(World(), 720, 1280);
        canvas.SetName("MainCanvas");
        support::MakeUiObject(World(), canvas, "MainPanel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        World().Scenes().Register("Empty", [](engine::World&) {});
        Step();
    }
    ~TalkFixture() override {
        // Loads still under way end before the world goes.
        Step(3);
        Dialog::ResetPending();
        DataCenter::data.reset();
    }

    engine::World& World() { return pump_.GetWorld(); }
    void Step(int frames = 1) { pump_.Step(frames); }
    void Seconds(double seconds) { Step(static_cast<int>(std::ceil(seconds * FramesPerSecond))); }

    // Press and release over the middle of the object: two frames.
    void Tap(const engine::GameObject& object) {
        const engine::Rect area = engine::ui::ScreenRectOf(object).value_or(engine::Rect{});
        const engine::Vector2 middle{area.x + area.width / 2, area.y + area.height / 2};
        World().GetInput().PressPointer(middle);
        Step();
        World().GetInput().ReleasePointer(middle);
        Step();
    }

    TalkDialog* Talk() {
        engine::GameObject* object = World().Find(TalkDialog::Path);
        return object != nullptr && !object->Destroying() ? object->GetComponent<TalkDialog>() : nullptr;
    }
    ConfirmDialog* Confirmation() {
        engine::GameObject* object = World().Find(ConfirmDialog::Path);
        return object != nullptr && !object->Destroying() ? object->GetComponent<ConfirmDialog>() : nullptr;
    }
    int SoundCount(const std::string& name) const {
        const std::vector<std::string> names = sounds_.MenuNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    support::MemoryPreferences preferences_;
    // The content outlives the world, whose objects let go of their loads as they go.
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    support::FramePump pump_;
    presentation::DialogNotices notices_{World()};
    support::RecordingSounds sounds_;
    support::FreshRun fresh_;
};

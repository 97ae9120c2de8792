#pragma once

#include "engine/game_object.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/talk/talk_dialog.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "tests/support/game/game_ui.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/shipped_content.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// The game's UI over the shipped templates and talks, in English, with a saved game whose castle
// is "Aldmoor".
class TalkFixture : public ::testing::Test {
protected:
    TalkFixture() {
        Localization::SetCurrentLanguage(Language::English);
        LocalizeMaster::ReflashAll();
        DataCenter::data = std::make_shared<GameData>();
        DataCenter::data->castle.name = "Aldmoor";
        Step();
    }

    engine::World& World() { return ui_.World(); }
    void Step(int frames = 1) { ui_.Step(frames); }
    void Seconds(double seconds) { ui_.Seconds(seconds); }
    void Tap(const engine::GameObject& object) { ui_.Tap(object); }

    TalkDialog* Talk() {
        engine::GameObject* object = World().Find(TalkDialog::Path);
        return object != nullptr && !object->Destroying() ? object->GetComponent<TalkDialog>() : nullptr;
    }
    ConfirmDialog* Confirmation() { return ui_.Newest<ConfirmDialog>(); }
    int SoundCount(const std::string& name) const { return ui_.SoundCount(name); }

    support::MemoryPreferences preferences_;
    // The content outlives the world, whose objects let go of their loads as they go.
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    support::GameUi ui_;
};

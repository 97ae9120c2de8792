#pragma once

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "tests/state/models/economy_fixture.h"
#include "tests/support/game/game_ui.h"
#include "tests/support/services/recording_backend.h"
#include "tests/support/services/recording_chat.h"
#include "tests/support/services/recording_ranking.h"
#include "tests/support/services/recording_scenes.h"
#include "tests/support/ui_builder.h"

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// A home screen in the game's UI over a loaded saved game (out of the tutorial, with a trusted
// clock) on a 720x1280 screen, with the shipped dialogs, badges and help talks. The scene changes, the
// backend, the ranking board and the chat record what they are asked.
class ScreenTest : public EconomyTest {
protected:
    static constexpr int LastStage = 20;
    static constexpr int FramesPerSecond = support::GameUi::FramesPerSecond;

    void SetUp() override {
        EconomyTest::SetUp();
        for (const char* folder :
             {"Resources/Prefabs", "Prefabs/Dialog", "Assets/Model/Helps", "Sprites/Badge", "Sprites/Card",
              "Sprites/Fade", "Sprites/Talk", "Sprites/UI"}) {
            content_.CopyFrom(CASTLE_CARDS_CONTENT_DIR, folder);
        }
        WriteStages();
        // The shipped shared words ("Loading...", "Max") in every language.
        std::ifstream common(std::string(CASTLE_CARDS_CONTENT_DIR) + "/Resources/Localize/Common.json");
        content_.Write("Resources/Localize/Common",
                       {std::istreambuf_iterator<char>(common), std::istreambuf_iterator<char>()});
        data_->userId = "player-1";
        services::Services::Install(scenes_);
        services::Services::Install(backend_);
        services::Services::Install(ranking_);
        services::Services::Install(chat_);
        canvas_ = &ui_.Canvas();
    }

    // Stages 0 to lastStage, out of the tutorial (stage 4 reached once), back on stage 0.
    void WriteStages() {
        std::string rows;
        for (int stage = 0; stage <= lastStage; ++stage) {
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

    engine::World& World() { return ui_.World(); }
    void Step(int frames = 1) { ui_.Step(frames); }
    void StepSeconds(double seconds) { ui_.Step(static_cast<int>(seconds * FramesPerSecond)); }
    void Settle() { ui_.Settle(); }
    std::vector<std::string>& Shown() { return ui_.Shown(); }
    void Agree() { ui_.Agree(); }
    void CloseDialogs() { ui_.CloseDialogs(); }
    void TapAt(engine::Vector2 point) { ui_.TapAt(point); }

    // A UI object under the screen's canvas, or under the parent.
    engine::GameObject& Ui(const std::string& name, support::RectSpec spec = {},
                           engine::GameObject* parent = nullptr) {
        return support::MakeUiObject(World(), parent != nullptr ? *parent : *canvas_, name, spec);
    }
    engine::ui::Text& TextObject(const std::string& name) {
        return Ui(name).AddComponent<engine::ui::Text>();
    }

    // The last stage of the stage tables, set before SetUp.
    int lastStage = LastStage;
    support::GameUi ui_{{720, 1280, {720, 1280}, true, false}};
    engine::GameObject* canvas_ = nullptr;
    support::RecordingScenes scenes_{World()};
    support::RecordingBackend backend_;
    support::RecordingRanking ranking_;
    support::RecordingChat chat_;
};

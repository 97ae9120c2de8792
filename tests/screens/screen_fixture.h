#pragma once

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "screens/screen_hooks.h"
#include "state/hooks/startup_hooks.h"
#include "tests/state/models/economy_fixture.h"
#include "tests/support/frame_pump.h"
#include "tests/support/ui_builder.h"

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// A home screen on the frame pump over a loaded saved game (out of the tutorial, with a trusted
// clock) on a 720x1280 screen. The fader records the scene changes asked of it, and the screens'
// hooks record what they are asked to show.
class ScreenTest : public EconomyTest {
protected:
    static constexpr int LastStage = 20;
    static constexpr int FramesPerSecond = 64;

    struct SceneLoad {
        std::string scene;
        float interval;
        std::uint64_t frame;
        friend bool operator==(const SceneLoad&, const SceneLoad&) = default;
    };

    void SetUp() override {
        EconomyTest::SetUp();
        WriteStages();
        // The shipped shared words ("Loading...", "Max") in every language.
        std::ifstream common(std::string(CASTLE_CARDS_CONTENT_DIR) + "/Resources/Localize/Common.json");
        content_.Write("Resources/Localize/Common",
                       {std::istreambuf_iterator<char>(common), std::istreambuf_iterator<char>()});
        data_->userId = "player-1";
        StartupHooks::Instance().transScene = [this](const std::string& scene, float interval) {
            loads_.push_back({scene, interval, World().FrameCount()});
        };
        screens::ScreenHooks::Instance().showAlert = [this](const std::string& text) {
            notices_.push_back("alert:" + text);
        };
        screens::ScreenHooks::Instance().showConfirm = [this](const std::string& text, int usePrayer,
                                                              std::function<void()> onOk) {
            notices_.push_back("confirm:" + text +
                               (usePrayer > 0 ? " for " + std::to_string(usePrayer) : ""));
            // The player agrees; the dialog pays first.
            if (usePrayer == 0 || data_->UsePrayer(usePrayer)) {
                onOk();
            }
        };
        canvas_ = &support::MakeScreenCanvas(World(), 720, 1280, {720, 1280});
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
    std::vector<SceneLoad> loads_;
};

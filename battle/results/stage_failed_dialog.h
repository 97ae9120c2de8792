#pragma once

#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// The defeat dialog: shows the stage penalty drawn once and applies it on its button. It never
// closes on a tap beside the frame.
class StageFailedDialog final : public Dialog {
public:
    static constexpr const char* Path = "Battle/StageFailedDialog";
    static const DialogRegistration Registration;

    std::string stageFailedMusicMaster;
    engine::Ref<engine::ui::Button> failedButton;
    engine::Ref<engine::ui::Text> attacksText;
    std::function<void()> callback;
    int loseAttacks = -1;

    static void Show(engine::World& world, std::function<void()> next);

    void Render();
    void GetReward();

protected:
    float BackgroundAlpha() override { return 0.9f; }
    void Awake() override;

private:
    bool applied_ = false;
};

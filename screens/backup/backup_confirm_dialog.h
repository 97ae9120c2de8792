#pragma once

#include "engine/date_time.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "state/text/localization.h"

#include <vector>

namespace engine::ui {
class Button;
}

// Asks before a backup, then uploads the saved game with the driver paused and shows the code.
// At most one upload in two hours in production.
class BackupConfirmDialog final : public Dialog {
public:
    static constexpr const char* Path = "Setting/BackupConfirmDialog";
    static const DialogRegistration Registration;
    static constexpr double BackupIntervalSeconds = 2 * 3600.0;
    // The driver's last frame finishes before the save folders are read.
    static constexpr int SendDelayFrames = 3;

    engine::Ref<engine::ui::Button> submitButton;
    // "FailedDay", "FailedSave" and "Failed".
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();

    static void Show(engine::World& world);
    void TapSubmitButton();

protected:
    void Start() override;
    // Not while the upload runs: its answer needs the dialog.
    bool BeforeClose() override { return !sending_; }
    // A dialog forced away mid-upload leaves the driver running; the upload's answer has nowhere to go.
    void OnDestroy() override;

private:
    engine::Task<> Send(engine::DateTime startedAt);
    void ShowFailure(const char* key);

    bool sending_ = false;
};

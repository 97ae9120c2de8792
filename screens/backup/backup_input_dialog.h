#pragma once

#include "engine/ref.h"
#include "engine/task.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "state/text/localization.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class InputField;
} // namespace engine::ui

// Takes a backup's code and restores it with the driver paused. After a restore the program must
// start again to load the restored game: the success alert's closing quits it.
class BackupInputDialog final : public Dialog {
public:
    static constexpr const char* Path = "Setting/BackupInputDialog";
    static const DialogRegistration Registration;

    engine::Ref<engine::ui::InputField> inputText;
    engine::Ref<engine::ui::Button> okButton;
    // "Success" and "Failed".
    std::vector<Localization::MultiLine> localization = Localization::MultiLine::Create();
    // Ends the program once the restore is told.
    std::function<void()> quit;

    static void Show(engine::World& world, std::function<void()> quit);
    void FinishInput();

protected:
    void Start() override;
    bool BeforeClose() override { return !restoring_; }

private:
    engine::Task<> Restore(std::string token);

    bool restoring_ = false;
};

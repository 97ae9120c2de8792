#pragma once

#include "engine/ref.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"

#include <string>

namespace engine::ui {
class Text;
}

// Shows the code of a finished backup; only its close button closes it, so a stray tap cannot lose
// the code.
class BackupResultDialog final : public Dialog {
public:
    static constexpr const char* Path = "Setting/BackupResultDialog";
    static const DialogRegistration Registration;

    engine::Ref<engine::ui::Text> tokenText;

    static void Show(engine::World& world, const std::string& token);
};

#pragma once

#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"

// The gold shop's packs in a dialog, where a gold shortfall leads; its content is its template.
class BuyGoldDialog final : public Dialog {
public:
    static constexpr const char* Path = "Shop/BuyGoldDialog";
    static const DialogRegistration Registration;

    // A second one may open over the first.
    static void Show(engine::World& world);
};

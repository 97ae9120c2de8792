#pragma once

#include "presentation/dialog/amount_notice_dialog.h"
#include "presentation/dialog/dialog_registration.h"

#include <cstdint>
#include <string_view>

// The notice of gold received; a tap outside dismisses it.
class GoldDialog final : public AmountNoticeDialog {
public:
    static constexpr const char* Path = "Common/GoldDialog";
    static const DialogRegistration Registration;
    enum class Kind : std::int32_t { Buy = 0, Mine = 1 };

    engine::Ref<engine::ui::Text> goldText;

    // Plays "Gold", then opens the notice unless one is open (the gold is the caller's to pay).
    static void Show(engine::World& world, Kind kind, int gold);
    void Render(Kind kind, int gold);

protected:
    engine::ui::Text* AmountText() const override;
};

std::string_view ToString(GoldDialog::Kind kind);

#pragma once

#include "presentation/dialog/amount_notice_dialog.h"
#include "presentation/dialog/dialog_registration.h"

#include <cstdint>
#include <string_view>

// The notice of prayers received; only its close button dismisses it.
class PrayerDialog final : public AmountNoticeDialog {
public:
    static constexpr const char* Path = "Common/PrayerDialog";
    static const DialogRegistration Registration;
    enum class Kind : std::int32_t { AD = 0, Temple = 1, Review = 3, LoingBonus = 4, WaitUpdateBonus = 5 };

    engine::Ref<engine::ui::Text> prayerText;

    // Plays "Reward", then opens the notice unless one is open (the prayers are the caller's to pay).
    static void Show(engine::World& world, Kind kind, int prayer);
    void Render(Kind kind, int prayer);

protected:
    engine::ui::Text* AmountText() const override;
};

std::string_view ToString(PrayerDialog::Kind kind);

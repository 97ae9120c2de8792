#pragma once

#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "presentation/dialog/gold_dialog.h"
#include "presentation/dialog/input_dialog.h"
#include "presentation/dialog/prayer_dialog.h"
#include "presentation/dialog/select_message_dialog.h"

#include <array>

// The common dialogs; a new one adds its registration here.
inline constexpr std::array<const DialogRegistration*, 6> CommonDialogs{
    &AlertDialog::Registration,         &ConfirmDialog::Registration, &InputDialog::Registration,
    &SelectMessageDialog::Registration, &GoldDialog::Registration,    &PrayerDialog::Registration};

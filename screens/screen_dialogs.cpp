/*
 * Fills the dialog slots of the shared ScreenHooks, so that code calling a hook reaches a real
 * dialog without including its header. Each handler forwards its arguments to one Show call,
 * moving callbacks along instead of copying them. The hooks for the ranking, daily event and chat
 * dialogs, among others, are not set here and stay as they were.
 */
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/gold_dialog.h"
#include "presentation/dialog/prayer_dialog.h"
#include "presentation/dialog/select_message_dialog.h"
#include "presentation/fade/partial_fade.h"
#include "presentation/help/help.h"
#include "presentation/monster/badge_parts.h"
#include "screens/screen_hooks.h"

namespace screens {

// Most handlers hold the world by reference and run long after this returns, so the world must
// live as long as they stay installed. Calling this again simply replaces them.
void RegisterScreenDialogs(engine::World& world) {
    ScreenHooks& hooks = ScreenHooks::Instance();
    hooks.showAlert = [&world](const std::string& text) { AlertDialog::Show(world, text); };
    hooks.showConfirm = [&world](const std::string& text, int usePrayer, std::function<void()> onOk) {
        ConfirmDialog::Show(world, text, std::move(onOk), usePrayer);
    };
    hooks.showChoice = [&world](const std::string& title, const std::vector<std::string>& rows,
                                std::function<void(int)> chosen) {
        // The list also hands its callback the dialog itself; the wrapper drops it, since
        // showChoice promises its callers only the row index.
        SelectMessageDialog::Show(
            world, title, rows,
            [chosen = std::move(chosen)](std::int32_t index, SelectMessageDialog&) { chosen(index); });
    };
    hooks.showMineGold = [&world](int gold) { GoldDialog::Show(world, GoldDialog::Kind::Mine, gold); };
    hooks.showTemplePrayers = [&world](int prayers) {
        PrayerDialog::Show(world, PrayerDialog::Kind::Temple, prayers);
    };
    hooks.showLoginBonus = [&world](int prayers) {
        PrayerDialog::Show(world, PrayerDialog::Kind::LoingBonus, prayers);
    };
    hooks.showSpotlight = [](engine::GameObject& target, std::function<void()> onTap) {
        PartialFade::Show(target, std::move(onTap));
    };
    // The result is passed back because showHelp reports whether the talk opened.
    hooks.showHelp = [&world](HelpBit bit, std::function<void()> onClose) {
        return Help::Show(world, bit, std::move(onClose));
    };
    hooks.showBadge = [](engine::GameObject& button, const std::string& text) {
        // Empty text is the hook's request to remove a badge, which is passed on as the count 0;
        // other text goes through as it is.
        if (text.empty()) {
            BadgeParts::Show(0, button);
        } else {
            BadgeParts::Show(text, button);
        }
    };
}

} // namespace screens

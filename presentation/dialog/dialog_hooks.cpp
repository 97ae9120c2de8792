/*
 * Fills the hook slots of the state layer with lambdas that open dialogs, so that layer can ask
 * for a notice without including dialog code. Each lambda keeps a reference to the world, not a
 * copy.
 */
#include "presentation/dialog/dialog_hooks.h"

#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/prayer_dialog.h"
#include "state/hooks/game_hooks.h"
#include "state/hooks/startup_hooks.h"
#include "state/util/util.h"

namespace presentation {

void RegisterDialogHooks(engine::World& world, std::function<void()> quit) {
    GameHooks& hooks = GameHooks::Instance();
    hooks.showConfirm = [&world](const std::string& text, std::function<void()> onOk) {
        // Leaves the prayer cost at its default of 0 and sets no close callback.
        ConfirmDialog::Show(world, text, std::move(onOk));
    };
    hooks.showAlert = [&world](const std::string& text) { AlertDialog::Show(world, text); };
    StartupHooks::Instance().showPrayerDialog = [&world](StartupHooks::PrayerKind kind, int prayers) {
        // Translates between two separate enums; any kind other than AD becomes Review.
        PrayerDialog::Show(
            world, kind == StartupHooks::PrayerKind::AD ? PrayerDialog::Kind::AD : PrayerDialog::Kind::Review,
            prayers);
    };
    Util::SetErrorAlertHook([&world, quit = std::move(quit)](const std::string& message) {
        AlertDialog::Show(world, message, quit);
    });
}

} // namespace presentation

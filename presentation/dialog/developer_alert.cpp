/*
 * Installs an error hook that shows each message in an AlertDialog and hands it quit as the
 * closing action.
 */
#include "presentation/dialog/developer_alert.h"

#include "presentation/dialog/alert_dialog.h"
#include "state/util/util.h"

namespace presentation {

void ShowDeveloperAlerts(engine::World& world, std::function<void()> quit) {
    Util::SetErrorAlertHook([&world, quit = std::move(quit)](const std::string& message) {
        AlertDialog::Show(world, message, quit);
    });
}

} // namespace presentation

/*
 * Fills one component registry in a fixed sequence: the home chrome, four dialogs named here
 * directly, then the Screens and Dialogs tables from the header. Both tables are walked in their
 * own order, so an entry added there needs no change here.
 */
#include "screens/screen_components.h"

#include "screens/backup/backup_confirm_dialog.h"
#include "screens/backup/backup_input_dialog.h"
#include "screens/backup/backup_result_dialog.h"
#include "screens/chat/chat_dialog.h"
#include "screens/home/home_chrome.h"

namespace screens {

void RegisterScreenComponents(engine::templates::ComponentRegistry& registry) {
    RegisterHomeChromeComponents(registry);
    BackupConfirmDialog::Registration.registerComponents(registry);
    BackupInputDialog::Registration.registerComponents(registry);
    BackupResultDialog::Registration.registerComponents(registry);
    ChatDialog::Registration.registerComponents(registry);
    for (const ScreenRegistration* screen : Screens) {
        // A screen may leave registerComponents null and is then skipped. The dialogs below get no
        // such check, so each of their registrations must carry a function.
        if (screen->registerComponents != nullptr) {
            screen->registerComponents(registry);
        }
    }
    for (const DialogRegistration* dialog : Dialogs) {
        dialog->registerComponents(registry);
    }
}

} // namespace screens

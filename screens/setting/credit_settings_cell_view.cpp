/*
 * Binds the button, when there is one, to open the credits dialog in the row's world.
 */
#include "screens/setting/credit_settings_cell_view.h"

#include "presentation/ui/button_extensions.h"
#include "screens/setting/credit_dialog.h"

void CreditSettingsCellView::Start() {
    if (button) {
        ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] { CreditDialog::Show(GetWorld()); });
    }
}

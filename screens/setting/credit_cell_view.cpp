/*
 * Draws one credits row from the data given to Render and keeps a copy for the tap handler. Start
 * binds that handler once; it reads the copy at tap time, so it opens the page of whatever row was
 * rendered last.
 */
#include "screens/setting/credit_cell_view.h"

#include "engine/game_object.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/game_object_extentions.h"
#include "state/services/services.h"

void CreditCellView::Start() {
    if (button) {
        ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] {
            if (settingsCreditData.url) {
                services::Services::Links().Open(*settingsCreditData.url);
            }
        });
    }
}

void CreditCellView::Render(const CreditDialog::SettingsCreditData& data) {
    settingsCreditData = data;
    const bool isTitle = data.cellType == CreditDialog::SettingsCreditData::CellType::Title;
    GameObjectExtentions::SetActive(title, isTitle);
    GameObjectExtentions::SetActive(borderLine, isTitle);
    GameObjectExtentions::SetActive(message, !isTitle);
    // Only a name with a page gets an active button; a title's url, if it has one, is ignored.
    GameObjectExtentions::SetActive(button, !isTitle && data.url.has_value());
    if (isTitle) {
        if (title) {
            title->SetText(data.value);
        }
        return;
    }
    if (message) {
        message->SetText(data.value);
        // Set in both cases, so a view that showed a link before does not keep its colour for a
        // plain name.
        message->color = data.url ? LinkColor : PlainColor;
    }
}

/*
 * Ties three buttons to web pages and a fourth to copying the player's user id, which the row also
 * displays. Both the display and the copy take the id from UserId, so they follow the same rule
 * when there is none.
 */
#include "screens/setting/contact_us_settings_cell_view.h"

#include "presentation/dialog/alert_dialog.h"
#include "presentation/ui/button_extensions.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"

#include <functional>
#include <string>

namespace {

// Gives empty text when no game data is loaded or when the data has no id yet.
std::string UserId() {
    return DataCenter::data != nullptr ? DataCenter::data->userId.value_or("") : "";
}

} // namespace

void ContactUSSettingsCellView::Start() {
    const auto bind = [this](const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
        if (button) {
            ButtonExtensions::OnClickWithNgDouble(*button, *this, std::move(action));
        }
    };
    // Keeps the function and not its result, so the page's address is worked out at each tap.
    const auto link = [](std::string (*page)()) {
        return [page] { services::Services::Links().Open(page()); };
    };
    bind(replayButton, link(&Settings::ContactReplyUrl));
    bind(homepageButton, link(&Settings::HomepageUrl));
    bind(postButton, link(&Settings::SharePostUrl));
    bind(userIdButton, [this] { CopyUserId(); });
    if (userIdText) {
        // With markup off, the id appears character for character as it is copied.
        userIdText->supportRichText = false;
        userIdText->SetText(UserId());
    }
}

void ContactUSSettingsCellView::CopyUserId() {
    if (services::Services::Clipboard().Copy(UserId())) {
        AlertDialog::Show(GetWorld(), LocalizeMaster::Common().Get("Copied"));
    }
}

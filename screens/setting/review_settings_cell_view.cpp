/*
 * Wires the review button and sets its badge. Start reads the tutorial state and the reward flag
 * once to decide the badge; a tap opens the page, stamps the time and clears the badge.
 */
#include "screens/setting/review_settings_cell_view.h"

#include "engine/clock.h"
#include "presentation/monster/badge_parts.h"
#include "presentation/ui/button_extensions.h"
#include "state/config/player_prefs_keys.h"
#include "state/config/settings.h"
#include "state/persist/player_prefs_ex.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"

namespace {

bool Reviewed() {
    return PlayerPrefsEx::GetBool(ToString(PlayerPrefsKeys::ReviewWriteFlg));
}

} // namespace

void ReviewSettingsCellView::Start() {
    if (!button) {
        return;
    }
    ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] { TapButton(); });
    BadgeParts::Show(!DataCenter::IsTutorial() && !Reviewed() ? 1 : 0, button->GetGameObject());
}

void ReviewSettingsCellView::TapButton() {
    // The link opens before the flag is read, so a tap after the reward still reaches the page but
    // writes no stamp.
    if (!services::Services::Links().Open(Settings::ReviewUrl()) || Reviewed()) {
        return;
    }
    PlayerPrefsEx::SetDateTime(ToString(PlayerPrefsKeys::ReviewWriteDate), engine::UtcNow());
    if (button) {
        BadgeParts::Show(0, button->GetGameObject());
    }
}

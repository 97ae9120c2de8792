/*
 * Ties each button that is present to the page of one other game, looking up the address by the
 * game's name when it is tapped.
 */
#include "screens/setting/other_android_game_settings_cell_view.h"

#include "presentation/ui/button_extensions.h"
#include "state/config/settings.h"
#include "state/services/services.h"

#include <string_view>

void OtherAndroidGameSettingsCellView::Start() {
    // The handler keeps only a string_view, so the name must outlive the button's binding, as the
    // string literals below do.
    const auto bind = [this](const engine::Ref<engine::ui::Button>& button, std::string_view game) {
        if (button) {
            ButtonExtensions::OnClickWithNgDouble(
                *button, *this, [game] { services::Services::Links().Open(Settings::OtherGameUrl(game)); });
        }
    };
    bind(tidewright2, "Tidewright");
    bind(fernhollowButton, "Fernhollow");
    bind(ashmantleButton, "Ashmantle");
}

/*
 * Keeps the slider and the stored AdHideTime in step: a stored time means off, no stored time
 * means on. Start reads that state and TapButton flips it, going by the slider's position and not
 * by the stored value.
 */
#include "screens/setting/ad_settings_cell_view.h"

#include "engine/clock.h"
#include "engine/preferences.h"
#include "presentation/ui/button_extensions.h"
#include "state/config/player_prefs_keys.h"
#include "state/persist/player_prefs_ex.h"
#include "state/startup/scene_watcher.h"

void AdSettingsCellView::Start() {
    if (button) {
        ButtonExtensions::OnClickWithNgDouble(*button, *this, TapThrottleMilliseconds,
                                              [this] { TapButton(); });
    }
    if (slider) {
        slider->SetValue(PlayerPrefsEx::GetDateTime(ToString(PlayerPrefsKeys::AdHideTime)) ? 0 : 1);
    }
}

void AdSettingsCellView::TapButton() {
    if (!slider) {
        return;
    }
    const std::string_view key = ToString(PlayerPrefsKeys::AdHideTime);
    // At 0 the banner is off, so the tap turns it on: the time is deleted, false is published and
    // the slider goes to 1. At 1 the tap stores the current time and moves it to 0.
    if (slider->Value() < 1) {
        engine::GetPreferences().DeleteKey(key);
        SceneWatcher::AdHideObserver.OnNext(false);
        slider->SetValue(1);
    } else {
        PlayerPrefsEx::SetDateTime(key, engine::LocalNow());
        slider->SetValue(0);
    }
}

/*
 * Runs both volume rows through one flow in the base class. Start and each slider change go
 * through StoredVolume and StoreVolume, which the subclasses map to their own preference, and
 * RenderImage then redraws the icon.
 */
#include "screens/setting/volume_settings_cell_view.h"

#include "engine/game_object.h"
#include "presentation/sound/music.h"
#include "state/config/game_settings.h"

void VolumeSettingsCellView::Start() {
    if (engine::ui::Slider* slider = musicVolumeSlider.Get()) {
        // Set before subscribing, so loading the stored value can't come back through the handler
        // as a change to store.
        slider->SetValue(StoredVolume());
        slider->SubscribeValueChanged(OwnerLifetime(),
                                      [this](const float& volume) { MusicVolumeChange(volume); });
    }
    RenderImage();
}

void VolumeSettingsCellView::MusicVolumeChange(float volume) {
    StoreVolume(volume);
    RenderImage();
}

void VolumeSettingsCellView::RenderImage() {
    engine::ui::Image* icon = iconImage.Get();
    if (icon == nullptr || GetGameObject().Destroying()) {
        return;
    }
    // Without a slider the row counts as audible and shows the on picture.
    const bool silent = musicVolumeSlider && musicVolumeSlider->Value() == 0;
    icon->sprite = silent ? offSprite : onSprite;
}

float BGMSettingsCellView::StoredVolume() const {
    return GameSettings::MusicSoundVolume();
}

void BGMSettingsCellView::StoreVolume(float volume) {
    GameSettings::SetMusicSoundVolume(volume);
    // Takes no volume, so the preference has to be written first.
    Music::GetInstance().ApplyMusicVolume();
}

float SoundEffectSettingsCellView::StoredVolume() const {
    return GameSettings::EffectSoundVolume();
}

void SoundEffectSettingsCellView::StoreVolume(float volume) {
    GameSettings::SetEffectSoundVolume(volume);
}

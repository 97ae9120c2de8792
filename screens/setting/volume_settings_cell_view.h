#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

#include <string>

// A volume row: a slider from 0 to 1 over a volume preference, and an icon that shows the off
// picture while the slider stands at exactly 0.
class VolumeSettingsCellView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Slider> musicVolumeSlider;
    engine::Ref<engine::ui::Image> iconImage;
    std::string onSprite;
    std::string offSprite;

    // Stores the volume and lets what plays follow it.
    void MusicVolumeChange(float volume);
    void RenderImage();

protected:
    void Start() override;

    virtual float StoredVolume() const = 0;
    virtual void StoreVolume(float volume) = 0;
};

// The music volume: the playing music follows the slider at once.
class BGMSettingsCellView final : public VolumeSettingsCellView {
protected:
    float StoredVolume() const override;
    void StoreVolume(float volume) override;
};

// The sound-effect volume: the next effect plays at it.
class SoundEffectSettingsCellView final : public VolumeSettingsCellView {
protected:
    float StoredVolume() const override;
    void StoreVolume(float volume) override;
};

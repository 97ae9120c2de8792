/*
 * Converts between linear volume factors and the decibels a mixer stores, with both directions
 * sharing one parameter name.
 */
#include "presentation/sound/audio_mixer_group_extention.h"

#include <cmath>

namespace {

std::string ParameterOf(const engine::audio::AudioMixerGroup& group) {
    // The group "bgm" gives "bgmVolume".
    return group.Name() + "Volume";
}

} // namespace

float AudioMixerGroupExtention::GetVolumeByLinear(const engine::audio::AudioMixer& mixer,
                                                  const engine::audio::AudioMixerGroup& group) {
    const auto decibels = mixer.GetFloat(ParameterOf(group));
    // 0 dB reads as 1 and -20 dB as 0.1; silence at -96 dB reads as about 0.000016, not 0.
    return decibels ? std::pow(10.0f, *decibels / 20.0f) : 1.0f;
}

void AudioMixerGroupExtention::SetVolumeByLinear(engine::audio::AudioMixer& mixer,
                                                 const engine::audio::AudioMixerGroup& group,
                                                 float linearVolume) {
    // Not above 0 (NaN included) is silence.
    const float decibels = linearVolume > 0 ? 20.0f * std::log10(linearVolume) : SilentDecibels;
    // A factor of 0.5 is stored as about -6 dB.
    mixer.SetFloat(ParameterOf(group), decibels);
}

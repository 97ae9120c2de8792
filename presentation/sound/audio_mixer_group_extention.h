#pragma once

#include "engine/audio/audio_mixer.h"

// A mixer group's volume as a linear factor: the group's parameter "<name>Volume" holds decibels.
class AudioMixerGroupExtention {
public:
    static constexpr float SilentDecibels = -96.0f;

    // 10^(dB / 20); 1 for a group whose mixer exposes no such parameter.
    static float GetVolumeByLinear(const engine::audio::AudioMixer& mixer,
                                   const engine::audio::AudioMixerGroup& group);
    // 20 log10(linearVolume), or SilentDecibels for 0 or less.
    static void SetVolumeByLinear(engine::audio::AudioMixer& mixer,
                                  const engine::audio::AudioMixerGroup& group, float linearVolume);
};

#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/behaviour.h"

// The game's mixer: master, with music (bgm), game effects (gameSe), menu effects (menuSe) and
// jingles under it. Volumes are linear factors over the groups' decibel parameters.
class AudioMixerManager : public engine::Behaviour {
public:
    AudioMixerManager();

    float MasterVolumeByLinear() const;
    void SetMasterVolumeByLinear(float volume);
    float BgmVolumeByLinear() const;
    void SetBgmVolumeByLinear(float volume);
    // Reads gameSe; writing sets gameSe, menuSe and jingle alike.
    float GameSeVolumeByLinear() const;
    void SetGameSeVolumeByLinear(float volume);

    const engine::audio::AudioMixerGroup& GetGameSeAudioMixerGroup() const { return gameSe; }
    engine::audio::AudioMixer& Mixer() { return mixer_; }

private:
    engine::audio::AudioMixer mixer_;

public:
    const engine::audio::AudioMixerGroup& master;
    const engine::audio::AudioMixerGroup& bgm;
    const engine::audio::AudioMixerGroup& gameSe;
    const engine::audio::AudioMixerGroup& menuSe;
    const engine::audio::AudioMixerGroup& jingle;
};

/*
 * Builds the mixer's group tree and passes linear volumes to and from each group's decibel
 * parameter.
 */
#include "presentation/sound/audio_mixer_manager.h"

#include "presentation/sound/audio_mixer_group_extention.h"

// Members are initialised in the order of their declaration, not of this list: mixer_ must stay
// declared before the groups, and master before those that take its address as parent.
AudioMixerManager::AudioMixerManager()
    : master(mixer_.AddGroup("master")), bgm(mixer_.AddGroup("bgm", &master)),
      gameSe(mixer_.AddGroup("gameSe", &master)), menuSe(mixer_.AddGroup("menuSe", &master)),
      jingle(mixer_.AddGroup("jingle", &master)) {}

float AudioMixerManager::MasterVolumeByLinear() const {
    return AudioMixerGroupExtention::GetVolumeByLinear(mixer_, master);
}

void AudioMixerManager::SetMasterVolumeByLinear(float volume) {
    AudioMixerGroupExtention::SetVolumeByLinear(mixer_, master, volume);
}

float AudioMixerManager::BgmVolumeByLinear() const {
    return AudioMixerGroupExtention::GetVolumeByLinear(mixer_, bgm);
}

void AudioMixerManager::SetBgmVolumeByLinear(float volume) {
    AudioMixerGroupExtention::SetVolumeByLinear(mixer_, bgm, volume);
}

float AudioMixerManager::GameSeVolumeByLinear() const {
    return AudioMixerGroupExtention::GetVolumeByLinear(mixer_, gameSe);
}

void AudioMixerManager::SetGameSeVolumeByLinear(float volume) {
    // All three get the same value, which lets the getter read gameSe alone.
    for (const auto* group : {&gameSe, &menuSe, &jingle}) {
        AudioMixerGroupExtention::SetVolumeByLinear(mixer_, *group, volume);
    }
}

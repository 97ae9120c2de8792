/*
 * Takes the place of a sounding device where silence is wanted: requests leave no trace, and the
 * only state is the counter voice ids come from.
 */
#pragma once

#include "engine/audio/audio_device.h"

namespace engine::audio {

// Silence: every request is accepted and nothing ever plays.
class NullAudioDevice final : public AudioDevice {
public:
    // Counted up before it is returned, so the first voice is 1.
    VoiceId OpenVoice() override { return ++lastVoice_; }
    void CloseVoice(VoiceId) override {}
    void Play(VoiceId, const VoicePlay&) override {}
    void PlayOneShot(VoiceId, const ClipPtr&, float, GroupId) override {}
    void SetVolume(VoiceId, float) override {}
    void SetPaused(VoiceId, bool) override {}
    void Stop(VoiceId) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    void SetGroupGain(GroupId, float) override {}

private:
    VoiceId lastVoice_ = 0;
};

} // namespace engine::audio

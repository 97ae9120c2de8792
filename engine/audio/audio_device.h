#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>

namespace engine::audio {

// A voice is the sound of one source's own clip; a source's one-shots play beside it and follow
// its pause and stop. Group 0 is no mixer group (gain 1).
using VoiceId = std::uint32_t;
using GroupId = std::uint32_t;

struct VoicePlay {
    ClipPtr clip;
    float volume = 1;
    bool loop = false;
    // Seconds into the clip; a looping clip comes back to its start after the end.
    double startSeconds = 0;
    GroupId group = 0;
};

// The sound back end: the SDL mixer, a recorder for tests and headless runs, or silence.
// Main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual VoiceId OpenVoice() = 0;
    // Stops the voice and its one-shots; the id is not used again.
    virtual void CloseVoice(VoiceId voice) = 0;
    // Replaces what the voice played; its one-shots go on.
    virtual void Play(VoiceId voice, const VoicePlay& play) = 0;
    virtual void PlayOneShot(VoiceId voice, const ClipPtr& clip, float volume, GroupId group) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // The voice and its one-shots.
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Sounding now: started, not stopped, not paused, and not past the end of a clip that does not loop.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // The gain every voice of the group is multiplied by (0 silences it).
    virtual void SetGroupGain(GroupId group, float gain) = 0;
};

// The installed back end; a silent one until SetAudioDevice installs another, and again after
// SetAudioDevice(nullptr). The back end must outlive every source made while it is installed.
AudioDevice& GetAudioDevice();
void SetAudioDevice(AudioDevice* device);

} // namespace engine::audio

#pragma once

#include "engine/audio/audio_device.h"

#include <map>
#include <string>
#include <vector>

namespace engine::audio {

// Keeps every call and plays nothing; for headless runs and tests. A voice sounds from Play until
// Stop, and a clip that does not loop also ends once Advance has moved it past its end.
class RecordingAudioDevice final : public AudioDevice {
public:
    enum class CallKind { Open, Close, Play, PlayOneShot, SetVolume, Pause, Resume, Stop, GroupGain };
    struct Call {
        CallKind kind;
        // The group for GroupGain, else the voice.
        std::uint32_t id = 0;
        // The clip's name for Play and PlayOneShot.
        std::string clip;
        // The volume, or the gain for GroupGain.
        float volume = 0;
        bool loop = false;
        double startSeconds = 0;
        GroupId group = 0;

        friend bool operator==(const Call&, const Call&) = default;
    };
    struct VoiceState {
        ClipPtr clip;
        float volume = 0;
        bool loop = false;
        bool started = false;
        bool paused = false;
        double position = 0;
        GroupId group = 0;
    };

    VoiceId OpenVoice() override;
    void CloseVoice(VoiceId voice) override;
    void Play(VoiceId voice, const VoicePlay& play) override;
    void PlayOneShot(VoiceId voice, const ClipPtr& clip, float volume, GroupId group) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetGroupGain(GroupId group, float gain) override;

    // Moves every sounding voice on by this many seconds.
    void Advance(double seconds);

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsOf(CallKind kind) const;
    void ClearCalls() { calls_.clear(); }
    // The state of an open voice; a default state for any other id.
    VoiceState Voice(VoiceId voice) const;
    // 1 for a group never set.
    float GroupGain(GroupId group) const;

private:
    std::map<VoiceId, VoiceState> voices_;
    std::map<GroupId, float> groupGains_;
    std::vector<Call> calls_;
    VoiceId lastVoice_ = 0;
};

} // namespace engine::audio

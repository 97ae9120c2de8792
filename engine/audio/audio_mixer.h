#pragma once

#include "engine/audio/audio_device.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// One channel strip of a mixer: its volume is the mixer parameter "<name>Volume" in decibels, and
// what it sends goes on through its parent's volume.
class AudioMixerGroup {
public:
    const std::string& Name() const { return name_; }
    GroupId Id() const { return id_; }
    const AudioMixerGroup* Parent() const { return parent_; }

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, GroupId id, const AudioMixerGroup* parent)
        : name_(std::move(name)), id_(id), parent_(parent) {}

    std::string name_;
    GroupId id_;
    const AudioMixerGroup* parent_;
    float decibels_ = 0;
};

// Mixer groups with exposed decibel parameters. -80 dB and below is silence. Main thread only.
class AudioMixer {
public:
    static constexpr float SilentDecibels = -80.0f;

    explicit AudioMixer(AudioDevice& device = GetAudioDevice());
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // A group at 0 dB. The parent must be a group of this mixer.
    const AudioMixerGroup& AddGroup(std::string name, const AudioMixerGroup* parent = nullptr);
    const AudioMixerGroup* FindGroup(std::string_view name) const;

    // False, changing nothing, for a parameter no group exposes.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    // The gain a group's sound leaves the mixer with: every volume up to the top group.
    float EffectiveGain(const AudioMixerGroup& group) const;

private:
    AudioMixerGroup* ByParameter(std::string_view parameter) const;
    void PushGains() const;

    AudioDevice& device_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

} // namespace engine::audio

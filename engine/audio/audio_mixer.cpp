/*
 * Turns decibel settings on a tree of groups into linear gains and hands them to the audio device.
 * SetFloat finds a group by its parameter name, stores the level and pushes the gains; the device
 * receives each group's gain already multiplied through its parents.
 */
#include "engine/audio/audio_mixer.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace engine::audio {
namespace {

constexpr std::string_view ParameterSuffix = "Volume";

// Ids are unique across mixers, so two mixers never share a group's gain on one device.
GroupId NextGroupId() {
    // Counting starts at 1, which leaves 0 free to mean no group.
    static std::atomic<GroupId> last{0};
    return ++last;
}

float GainOf(float decibels) {
    // 0 dB gives 1 and -20 dB gives 0.1; the cut-off yields a true zero, which the power alone
    // would not reach.
    return decibels <= AudioMixer::SilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

} // namespace

AudioMixer::AudioMixer(AudioDevice& device) : device_(device) {}

const AudioMixerGroup& AudioMixer::AddGroup(std::string name, const AudioMixerGroup* parent) {
    if (parent != nullptr && FindGroup(parent->Name()) != parent) {
        throw std::invalid_argument("a mixer group's parent must be a group of the same mixer");
    }
    // Each group has its own allocation, so references and parent pointers stay valid when the
    // vector grows.
    groups_.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), NextGroupId(), parent)));
    return *groups_.back();
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->Name() == name) {
            return group.get();
        }
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = ByParameter(parameter);
    if (group == nullptr || std::isnan(decibels)) {
        return false;
    }
    group->decibels_ = decibels;
    // Every group is pushed, since a change also alters the gain of all groups below it.
    PushGains();
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = ByParameter(parameter);
    return group != nullptr ? std::optional<float>(group->decibels_) : std::nullopt;
}

float AudioMixer::EffectiveGain(const AudioMixerGroup& group) const {
    float gain = 1;
    for (const AudioMixerGroup* step = &group; step != nullptr; step = step->Parent()) {
        // Gains multiply up the chain: a group at -20 dB under a parent at -20 dB gets 0.1 x 0.1 =
        // 0.01.
        gain *= GainOf(step->decibels_);
    }
    return gain;
}

AudioMixerGroup* AudioMixer::ByParameter(std::string_view parameter) const {
    if (!parameter.ends_with(ParameterSuffix)) {
        return nullptr;
    }
    // "MusicVolume" becomes "Music", which must equal a group's name exactly.
    parameter.remove_suffix(ParameterSuffix.size());
    for (const auto& group : groups_) {
        if (group->Name() == parameter) {
            return group.get();
        }
    }
    return nullptr;
}

void AudioMixer::PushGains() const {
    for (const auto& group : groups_) {
        device_.SetGroupGain(group->Id(), EffectiveGain(*group));
    }
}

} // namespace engine::audio

/*
 * Logs each device request as a Call and keeps beside the log a small model of each voice, from
 * which IsPlaying and Voice answer. No clock runs here: positions move only when Advance is
 * called, which is not logged itself. Log and model are separate, so clearing the calls leaves the
 * voices as they were.
 */
#include "engine/audio/recording_audio_device.h"

#include <algorithm>

namespace engine::audio {
namespace {

std::string NameOf(const ClipPtr& clip) {
    return clip != nullptr ? clip->Name() : std::string();
}

// Fields a kind does not use keep their defaults, so a whole Call can be compared with an expected
// one by ==.
RecordingAudioDevice::Call MakeCall(RecordingAudioDevice::CallKind kind, std::uint32_t id) {
    RecordingAudioDevice::Call call{};
    call.kind = kind;
    call.id = id;
    return call;
}

} // namespace

VoiceId RecordingAudioDevice::OpenVoice() {
    const VoiceId voice = ++lastVoice_;
    voices_[voice] = {};
    calls_.push_back(MakeCall(CallKind::Open, voice));
    return voice;
}

void RecordingAudioDevice::CloseVoice(VoiceId voice) {
    voices_.erase(voice);
    calls_.push_back(MakeCall(CallKind::Close, voice));
}

void RecordingAudioDevice::Play(VoiceId voice, const VoicePlay& play) {
    // The whole state is replaced: a paused voice sounds again, and a volume set earlier gives way
    // to the one in play.
    voices_[voice] = {.clip = play.clip,
                      .volume = play.volume,
                      .loop = play.loop,
                      .started = true,
                      .paused = false,
                      .position = play.startSeconds,
                      .group = play.group};
    Call call = MakeCall(CallKind::Play, voice);
    call.clip = NameOf(play.clip);
    call.volume = play.volume;
    call.loop = play.loop;
    call.startSeconds = play.startSeconds;
    call.group = play.group;
    calls_.push_back(call);
}

// Goes into the log only. The voice's state is untouched, so a one-shot does not make IsPlaying
// true.
void RecordingAudioDevice::PlayOneShot(VoiceId voice, const ClipPtr& clip, float volume, GroupId group) {
    Call call = MakeCall(CallKind::PlayOneShot, voice);
    call.clip = NameOf(clip);
    call.volume = volume;
    call.group = group;
    calls_.push_back(call);
}

void RecordingAudioDevice::SetVolume(VoiceId voice, float volume) {
    voices_[voice].volume = volume;
    Call call = MakeCall(CallKind::SetVolume, voice);
    call.volume = volume;
    calls_.push_back(call);
}

void RecordingAudioDevice::SetPaused(VoiceId voice, bool paused) {
    voices_[voice].paused = paused;
    calls_.push_back(MakeCall(paused ? CallKind::Pause : CallKind::Resume, voice));
}

// Clip and position stay, so Voice still shows where the sound was stopped. Resuming does not
// start it again; that takes a Play.
void RecordingAudioDevice::Stop(VoiceId voice) {
    voices_[voice].started = false;
    calls_.push_back(MakeCall(CallKind::Stop, voice));
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) const {
    // Looked up with find, since operator[] would add a state for an unknown id.
    const auto it = voices_.find(voice);
    return it != voices_.end() && it->second.started && !it->second.paused;
}

void RecordingAudioDevice::SetGroupGain(GroupId group, float gain) {
    groupGains_[group] = gain;
    Call call = MakeCall(CallKind::GroupGain, group);
    call.volume = gain;
    calls_.push_back(call);
}

void RecordingAudioDevice::Advance(double seconds) {
    for (auto& [voice, state] : voices_) {
        if (!state.started || state.paused || state.clip == nullptr) {
            continue;
        }
        state.position += seconds;
        const double length = state.clip->Length();
        // A loop of no length would never leave the while below, so it takes the other branch and
        // ends.
        if (state.loop && length > 0) {
            // Keeps the remainder over several turns: with a length of 2, going from 1.5 by 3
            // seconds gives 4.5, then 2.5, then 0.5.
            while (state.position >= length) {
                state.position -= length;
            }
        } else if (state.position >= length) {
            // The position is left past the end: a clip of 2 seconds moved from 1.5 by 1 stops
            // with position 2.5.
            state.started = false;
        }
    }
}

std::vector<RecordingAudioDevice::Call> RecordingAudioDevice::CallsOf(CallKind kind) const {
    std::vector<Call> matching;
    std::ranges::copy_if(calls_, std::back_inserter(matching),
                         [kind](const Call& call) { return call.kind == kind; });
    return matching;
}

RecordingAudioDevice::VoiceState RecordingAudioDevice::Voice(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() ? it->second : VoiceState{};
}

float RecordingAudioDevice::GroupGain(GroupId group) const {
    const auto it = groupGains_.find(group);
    return it != groupGains_.end() ? it->second : 1.0f;
}

} // namespace engine::audio

/*
 * Drives one device voice for the lifetime of a source, opened in the constructor and closed in
 * the destructor. Clip, loop and group are held here and passed on when a sound starts, while
 * volume, pause and stop go straight to the voice.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

AudioSource::AudioSource(AudioDevice& device) : device_(device), voice_(device.OpenVoice()) {}

AudioSource::~AudioSource() {
    device_.CloseVoice(voice_);
}

void AudioSource::SetVolume(float volume) {
    // NaN is caught first because clamp would let it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    device_.SetVolume(voice_, volume_);
}

void AudioSource::Play(double startSeconds) {
    if (clip_ == nullptr) {
        return;
    }
    const double length = clip_->Length();
    // On a 3 second clip a start of 5 becomes 3; a start that is not finite becomes 0.
    const double start =
        std::isfinite(startSeconds) && length > 0 ? std::clamp(startSeconds, 0.0, length) : 0.0;
    paused_ = false;
    device_.Play(voice_,
                 {.clip = clip_, .volume = volume_, .loop = loop_, .startSeconds = start, .group = Group()});
}

void AudioSource::Pause() {
    paused_ = true;
    device_.SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    device_.SetPaused(voice_, false);
}

void AudioSource::Stop() {
    paused_ = false;
    device_.Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    return device_.IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
    if (clip == nullptr) {
        return;
    }
    // Volume 0.5 with scale 0.5 plays at 0.25; a scale above 1 counts as 1.
    device_.PlayOneShot(voice_, clip, volume_ * std::clamp(volumeScale, 0.0f, 1.0f), Group());
}

GroupId AudioSource::Group() const {
    return group_ != nullptr ? group_->Id() : 0;
}

} // namespace engine::audio

/*
 * Starts clips on an audio source and changes its volume over time in coroutines that advance once
 * a frame by the world's frame time. The routines that play a clip begin through Play. Each holds
 * a Ref and tests it again after every wait, because the source may go between frames. Fades keep
 * no volume of their own but step from the source's current one.
 */
#include "presentation/sound/audio_source_extention.h"

#include "engine/random.h"
#include "engine/world.h"

#include <algorithm>

namespace {

float FrameTime(const engine::audio::AudioSource& source) {
    return source.GetWorld().DeltaTime();
}

} // namespace

void AudioSourceExtention::Play(engine::audio::AudioSource& audioSource,
                                const engine::audio::ClipPtr& audioClip, float volume,
                                bool isRandomStartTime) {
    if (audioClip == nullptr) {
        return;
    }
    audioSource.SetClip(audioClip);
    audioSource.SetVolume(volume);
    const double start =
        isRandomStartTime
            ? engine::GetRandom().Range(0.0f, std::max(0.0f, static_cast<float>(audioClip->Length()) - 0.01f))
            : 0.0;
    audioSource.Play(start);
}

engine::Routine
AudioSourceExtention::PlayWithCompCallback(engine::Ref<engine::audio::AudioSource> audioSource,
                                           engine::audio::ClipPtr audioClip, float volume,
                                           std::function<void()> compCallback) {
    if (!audioSource || audioClip == nullptr) {
        co_return;
    }
    Play(*audioSource, audioClip, volume);
    double timer = 0;
    // Summed frame time decides the end, not the source's state, so pausing the source does not
    // hold the callback back; SoundManager stops this routine as well.
    while (timer < audioClip->Length()) {
        if (!audioSource) {
            // A source lost midway ends the wait without the callback.
            co_return;
        }
        timer += FrameTime(*audioSource);
        co_await engine::NextFrame{};
    }
    if (compCallback) {
        compCallback();
    }
}

engine::Routine AudioSourceExtention::PlayWithFadeIn(engine::Ref<engine::audio::AudioSource> audioSource,
                                                     engine::audio::ClipPtr audioClip, float targetVolume,
                                                     float fadeTime, bool isRandomStartTime) {
    if (targetVolume <= 0 || !audioSource || audioClip == nullptr) {
        co_return;
    }
    // A source holds at most full volume, so a higher target would never be reached.
    targetVolume = std::min(targetVolume, 1.0f);
    Play(*audioSource, audioClip, 0, isRandomStartTime);
    // Handled apart because the step below divides by fadeTime.
    if (fadeTime <= 0) {
        audioSource->SetVolume(targetVolume);
        co_return;
    }
    while (audioSource && audioSource->Volume() < targetVolume) {
        // Scaled by the target so that any target takes fadeTime: with target 0.5, fadeTime 1 and
        // a 0.1 s frame, each step is 0.05 and ten frames are needed.
        const float step = FrameTime(*audioSource) / fadeTime * targetVolume;
        audioSource->SetVolume(std::min(audioSource->Volume() + step, targetVolume));
        co_await engine::NextFrame{};
    }
}

engine::Routine AudioSourceExtention::StopWithFadeOut(engine::Ref<engine::audio::AudioSource> audioSource,
                                                      float fadeTime) {
    if (!audioSource || !audioSource->IsPlaying()) {
        co_return;
    }
    if (fadeTime <= 0) {
        audioSource->SetVolume(0);
        audioSource->Stop();
        co_return;
    }
    while (audioSource) {
        if (audioSource->Volume() <= 0) {
            // Stopping matters beyond silence: SoundManager looks for a source that is not playing
            // when it starts new music.
            audioSource->Stop();
            co_return;
        }
        if (!audioSource->IsPlaying()) {
            co_return;
        }
        // Not scaled by the starting volume: from 0.5 with a fadeTime of 1.2 s, silence comes
        // after 0.6 s.
        audioSource->SetVolume(audioSource->Volume() - FrameTime(*audioSource) / fadeTime);
        co_await engine::NextFrame{};
    }
}

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ref.h"
#include "engine/routine.h"

#include <functional>

// Starting a source, and the frame-stepped fades of a source (started on the sound manager).
// Each routine ends when its source is gone.
class AudioSourceExtention {
public:
    // Nothing without a clip; otherwise the source's clip at volume from the start, or from a
    // random time within the clip.
    static void Play(engine::audio::AudioSource& audioSource, const engine::audio::ClipPtr& audioClip,
                     float volume = 1, bool isRandomStartTime = false);
    // Plays, then runs compCallback once the clip's length has passed in frame time.
    static engine::Routine PlayWithCompCallback(engine::Ref<engine::audio::AudioSource> audioSource,
                                                engine::audio::ClipPtr audioClip, float volume = 1,
                                                std::function<void()> compCallback = {});
    // Starts at volume 0 and rises to targetVolume over fadeTime seconds; nothing for a target of
    // 0 or less.
    static engine::Routine PlayWithFadeIn(engine::Ref<engine::audio::AudioSource> audioSource,
                                          engine::audio::ClipPtr audioClip, float targetVolume = 1,
                                          float fadeTime = 0.1f, bool isRandomStartTime = false);
    // Falls by one volume unit per fadeTime seconds, then stops the source.
    static engine::Routine StopWithFadeOut(engine::Ref<engine::audio::AudioSource> audioSource,
                                           float fadeTime);
};

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/component.h"

namespace engine::audio {

class AudioMixerGroup;

// Plays one clip at a time on an object, plus any number of overlapping one-shots. Volume is in
// [0, 1]; changes reach the clip that plays at once. Main thread only.
class AudioSource final : public Component {
public:
    explicit AudioSource(AudioDevice& device = GetAudioDevice());
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const ClipPtr& Clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(ClipPtr clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    const AudioMixerGroup* OutputGroup() const { return group_; }
    void SetOutputGroup(const AudioMixerGroup* group) { group_ = group; }

    // Starts the clip from startSeconds (kept inside the clip), cutting off what played; nothing
    // without a clip.
    void Play(double startSeconds = 0);
    // While paused the source does not play; UnPause goes on where it stood.
    void Pause();
    void UnPause();
    // Ends the clip and the one-shots.
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // The clip once at Volume() x volumeScale, over whatever plays already.
    void PlayOneShot(const ClipPtr& clip, float volumeScale = 1);

private:
    GroupId Group() const;

    AudioDevice& device_;
    VoiceId voice_;
    ClipPtr clip_;
    const AudioMixerGroup* group_ = nullptr;
    float volume_ = 1;
    bool loop_ = false;
    bool paused_ = false;
};

} // namespace engine::audio

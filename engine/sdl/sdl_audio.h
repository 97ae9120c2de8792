#pragma once

#include "engine/audio/audio_device.h"

#include <SDL_mixer.h>
#include <map>
#include <memory>
#include <vector>

namespace engine::sdl {

// The sound back end over SDL_mixer. Every clip becomes a chunk in the device's format; a source's
// own clip plays on a channel reserved for it (so the music sources cross-fade as chunks), and
// one-shots take free channels of the pool. Main thread only.
class SdlAudio final : public engine::audio::AudioDevice {
public:
    static constexpr int ReservedChannels = 8;
    static constexpr int PoolChannels = 24;

    // The default device; without one, a silent back end and one line in the log.
    static std::unique_ptr<engine::audio::AudioDevice> Open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    engine::audio::VoiceId OpenVoice() override;
    void CloseVoice(engine::audio::VoiceId voice) override;
    void Play(engine::audio::VoiceId voice, const engine::audio::VoicePlay& play) override;
    void PlayOneShot(engine::audio::VoiceId voice, const engine::audio::ClipPtr& clip, float volume,
                     engine::audio::GroupId group) override;
    void SetVolume(engine::audio::VoiceId voice, float volume) override;
    void SetPaused(engine::audio::VoiceId voice, bool paused) override;
    void Stop(engine::audio::VoiceId voice) override;
    bool IsPlaying(engine::audio::VoiceId voice) const override;
    void SetGroupGain(engine::audio::GroupId group, float gain) override;

private:
    // PCM in the device's format and the SDL chunk over it.
    struct DeviceChunk {
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
        ~DeviceChunk();
    };
    using ChunkPtr = std::shared_ptr<DeviceChunk>;
    struct Sound {
        int channel = -1;
        ChunkPtr chunk;
        float volume = 0;
        engine::audio::GroupId group = 0;
    };
    struct Voice {
        // The voice's own clip on its channel (reserved while any is free).
        Sound own;
        std::vector<Sound> oneShots;
        bool paused = false;
    };
    struct Format {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        int FrameBytes() const;
    };

    explicit SdlAudio(Format format);

    // The clip converted once while it lives; from startSeconds on (a copy that starts there and,
    // for a loop, comes round to the clip's start).
    ChunkPtr ChunkOf(const engine::audio::ClipPtr& clip, double startSeconds, bool loop);
    ChunkPtr Convert(const engine::audio::AudioClip& clip);
    static ChunkPtr Wrap(std::vector<Uint8> bytes);
    // Whether the sound's channel still plays its chunk (not another sound's since).
    static bool Sounding(const Sound& sound);
    void ApplyVolume(const Sound& sound) const;
    void PruneOneShots(Voice& voice);

    Format format_;
    std::map<engine::audio::VoiceId, Voice> voices_;
    std::vector<bool> reservedInUse_;
    std::map<const engine::audio::AudioClip*,
             std::pair<std::weak_ptr<const engine::audio::AudioClip>, ChunkPtr>>
        converted_;
    std::map<engine::audio::GroupId, float> groupGains_;
    engine::audio::VoiceId lastVoice_ = 0;
};

} // namespace engine::sdl

/*
 * Plays clips through SDL_mixer channels on behalf of voices. Open starts the audio subsystem and
 * the mixer, or returns a silent device when either fails. Play and PlayOneShot take PCM from
 * ChunkOf, which converts a clip once to the mixer's format and caches it, then set the volume and
 * start a channel. SDL_mixer frees a channel by itself when its sound ends, so the other methods
 * ask Sounding whether a remembered channel still belongs to the sound before they touch it.
 */
#include "engine/sdl/sdl_audio.h"

#include "engine/audio/null_audio_device.h"
#include "engine/log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace engine::sdl {
namespace {

constexpr int DeviceRate = 44100;
constexpr int DeviceChannels = 2;
constexpr int DeviceBufferFrames = 1024;
// The tag of the channels one-shots (and voices beyond the reserved channels) take.
constexpr int PoolTag = 1;

// The flag lasts for the whole process, so opening again without a device adds no second line.
void SaySilentOnce(const std::string& reason) {
    static bool said = false;
    if (!said) {
        said = true;
        LogWarning("No audio device (" + reason + "): the game runs silent.");
    }
}

} // namespace

// Mix_FreeChunk leaves the PCM alone, since the chunk only borrows it. This body runs before bytes
// is destroyed, so the chunk never outlives its samples.
SdlAudio::DeviceChunk::~DeviceChunk() {
    if (chunk != nullptr) {
        Mix_FreeChunk(chunk);
    }
}

// One frame is one sample for each channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
int SdlAudio::Format::FrameBytes() const {
    return static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
}

std::unique_ptr<engine::audio::AudioDevice> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SaySilentOnce(SDL_GetError());
        return std::make_unique<engine::audio::NullAudioDevice>();
    }
    if (Mix_OpenAudio(DeviceRate, AUDIO_S16SYS, DeviceChannels, DeviceBufferFrames) != 0) {
        SaySilentOnce(Mix_GetError());
        // Balances the successful start above, since no SdlAudio will exist to do it in its
        // destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<engine::audio::NullAudioDevice>();
    }
    Format format;
    // Clips are converted to what the mixer reports, not to the constants that were asked for.
    Mix_QuerySpec(&format.rate, &format.format, &format.channels);
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<engine::audio::AudioDevice>(new SdlAudio(format));
}

SdlAudio::SdlAudio(Format format) : format_(format), reservedInUse_(ReservedChannels, false) {
    Mix_AllocateChannels(ReservedChannels + PoolChannels);
    Mix_ReserveChannels(ReservedChannels);
    // Channels 0 to 7 belong to voices and 8 to 31 form the pool. Only the pool carries the tag,
    // so a search by tag never returns a voice's reserved channel.
    Mix_GroupChannels(ReservedChannels, ReservedChannels + PoolChannels - 1, PoolTag);
}

SdlAudio::~SdlAudio() {
    // Order matters: playback stops first, then the chunks are freed while the mixer is still
    // open, and the subsystem goes last.
    Mix_HaltChannel(-1);
    voices_.clear();
    converted_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::audio::VoiceId SdlAudio::OpenVoice() {
    // Ids count up from 1 and are not handed out again after a close.
    const engine::audio::VoiceId id = ++lastVoice_;
    Voice& voice = voices_[id];
    const auto free = std::ranges::find(reservedInUse_, false);
    // With all eight reserved channels taken, the voice keeps channel -1 and Play looks for one in
    // the pool.
    if (free != reservedInUse_.end()) {
        *free = true;
        voice.own.channel = static_cast<int>(free - reservedInUse_.begin());
    }
    return id;
}

void SdlAudio::CloseVoice(engine::audio::VoiceId voice) {
    // Halts the channels while the voice still holds the chunks they read from.
    Stop(voice);
    const auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return;
    }
    // A channel borrowed from the pool has no flag to clear.
    if (it->second.own.channel >= 0 && it->second.own.channel < ReservedChannels) {
        reservedInUse_[static_cast<std::size_t>(it->second.own.channel)] = false;
    }
    voices_.erase(it);
}

void SdlAudio::Play(engine::audio::VoiceId id, const engine::audio::VoicePlay& play) {
    const auto it = voices_.find(id);
    if (it == voices_.end() || play.clip == nullptr) {
        return;
    }
    Sound& own = it->second.own;
    // The old sound must be off the channel before its chunk is replaced, as that may drop the
    // last reference to the PCM being mixed.
    if (Sounding(own)) {
        Mix_HaltChannel(own.channel);
    }
    own.chunk = ChunkOf(play.clip, play.startSeconds, play.loop);
    own.volume = play.volume;
    own.group = play.group;
    it->second.paused = false;
    // A clip that could not be converted, or a start at or past the end without a loop, gives a
    // chunk with no data; the voice then stays silent.
    if (own.chunk == nullptr || own.chunk->chunk == nullptr) {
        return;
    }
    // A voice without a reserved channel (more sources than reserved channels) takes one of the pool.
    if (own.channel < 0 || own.channel >= ReservedChannels) {
        own.channel = Mix_GroupAvailable(PoolTag);
    }
    if (own.channel < 0) {
        return;
    }
    // The volume first: the channel is silent until it plays.
    ApplyVolume(own);
    // Here -1 loops without end and 0 plays once.
    Mix_PlayChannel(own.channel, own.chunk->chunk, play.loop ? -1 : 0);
}

void SdlAudio::PlayOneShot(engine::audio::VoiceId id, const engine::audio::ClipPtr& clip, float volume,
                           engine::audio::GroupId group) {
    const auto it = voices_.find(id);
    if (it == voices_.end() || clip == nullptr) {
        return;
    }
    // Dropping finished sounds before each new one keeps the list from growing with every shot.
    PruneOneShots(it->second);
    Sound sound{.channel = -1, .chunk = ChunkOf(clip, 0, false), .volume = volume, .group = group};
    if (sound.chunk == nullptr || sound.chunk->chunk == nullptr) {
        return;
    }
    // When all pool channels are busy the one-shot is dropped; no running sound is cut off for it.
    sound.channel = Mix_GroupAvailable(PoolTag);
    if (sound.channel < 0) {
        return;
    }
    ApplyVolume(sound);
    if (Mix_PlayChannel(sound.channel, sound.chunk->chunk, 0) < 0) {
        return;
    }
    // A channel starts unpaused, so a shot fired on a paused voice is paused at once and waits for
    // SetPaused(false).
    if (it->second.paused) {
        Mix_Pause(sound.channel);
    }
    it->second.oneShots.push_back(std::move(sound));
}

void SdlAudio::SetVolume(engine::audio::VoiceId id, float volume) {
    const auto it = voices_.find(id);
    if (it == voices_.end()) {
        return;
    }
    // Only the voice's own clip changes; one-shots keep the volume they were started with.
    it->second.own.volume = volume;
    if (Sounding(it->second.own)) {
        ApplyVolume(it->second.own);
    }
}

void SdlAudio::SetPaused(engine::audio::VoiceId id, bool paused) {
    const auto it = voices_.find(id);
    if (it == voices_.end()) {
        return;
    }
    Voice& voice = it->second;
    voice.paused = paused;
    // Channels of finished one-shots may now carry other voices' sounds, which must not be paused
    // along with this voice.
    PruneOneShots(voice);
    auto apply = [paused](const Sound& sound) {
        if (Sounding(sound)) {
            paused ? Mix_Pause(sound.channel) : Mix_Resume(sound.channel);
        }
    };
    apply(voice.own);
    std::ranges::for_each(voice.oneShots, apply);
}

// Silences the voice's own clip and its one-shots. The voice stays open, keeps its channel and can
// play again.
void SdlAudio::Stop(engine::audio::VoiceId id) {
    const auto it = voices_.find(id);
    if (it == voices_.end()) {
        return;
    }
    Voice& voice = it->second;
    if (Sounding(voice.own)) {
        Mix_HaltChannel(voice.own.channel);
    }
    for (const Sound& sound : voice.oneShots) {
        if (Sounding(sound)) {
            Mix_HaltChannel(sound.channel);
        }
    }
    voice.oneShots.clear();
    voice.paused = false;
}

// Speaks for the voice's own clip only: one-shots do not count, and a paused voice is not playing.
bool SdlAudio::IsPlaying(engine::audio::VoiceId id) const {
    const auto it = voices_.find(id);
    return it != voices_.end() && !it->second.paused && Sounding(it->second.own) &&
           Mix_Paused(it->second.own.channel) == 0;
}

void SdlAudio::SetGroupGain(engine::audio::GroupId group, float gain) {
    // Stored even when nothing in the group sounds, because ApplyVolume reads it for later sounds
    // too.
    groupGains_[group] = gain;
    for (auto& [id, voice] : voices_) {
        PruneOneShots(voice);
        if (voice.own.group == group && Sounding(voice.own)) {
            ApplyVolume(voice.own);
        }
        for (const Sound& sound : voice.oneShots) {
            if (sound.group == group) {
                ApplyVolume(sound);
            }
        }
    }
}

// Mix_Playing also counts paused channels, so a paused sound still passes and can be resumed.
// Comparing the chunk rejects a channel that has gone on to a different one.
bool SdlAudio::Sounding(const Sound& sound) {
    return sound.channel >= 0 && sound.chunk != nullptr && Mix_Playing(sound.channel) != 0 &&
           Mix_GetChunk(sound.channel) == sound.chunk->chunk;
}

void SdlAudio::ApplyVolume(const Sound& sound) const {
    // A group whose gain was never set counts as 1. For example, volume 0.5 in a group at 0.5
    // gives 0.25, which is 32 of SDL_mixer's 128 steps; levels above 1 are cut to full volume.
    const auto gain = groupGains_.find(sound.group);
    const float level = sound.volume * (gain != groupGains_.end() ? gain->second : 1.0f);
    Mix_Volume(sound.channel, static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudio::PruneOneShots(Voice& voice) {
    std::erase_if(voice.oneShots, [](const Sound& sound) { return !Sounding(sound); });
}

SdlAudio::ChunkPtr SdlAudio::ChunkOf(const engine::audio::ClipPtr& clip, double startSeconds, bool loop) {
    // The map is keyed by address, and a new clip may be allocated where a dead one lay. Clearing
    // expired entries first keeps it from getting the old clip's PCM. Sounds still playing share
    // ownership of their chunk, so erasing the entry does not cut them off.
    std::erase_if(converted_, [](const auto& entry) { return entry.second.first.expired(); });
    auto& entry = converted_[clip.get()];
    if (entry.second == nullptr || entry.first.lock() != clip) {
        // A failed conversion is cached too, as an empty chunk, so it is logged once and not at
        // each play.
        entry = {clip, Convert(*clip)};
    }
    const ChunkPtr& whole = entry.second;
    const std::size_t frameBytes = static_cast<std::size_t>(format_.FrameBytes());
    const std::size_t frames = whole->bytes.size() / frameBytes;
    // At 44100 Hz with 4-byte frames, 0.5 seconds is frame 22050, or byte 88200. A start past the
    // end is held to the clip's length.
    const auto startFrame = std::min(frames, static_cast<std::size_t>(startSeconds * format_.rate));
    if (startFrame == 0 || frames == 0) {
        return whole;
    }
    const auto from = whole->bytes.begin() + static_cast<std::ptrdiff_t>(startFrame * frameBytes);
    std::vector<Uint8> bytes(from, whole->bytes.end());
    // Frames ABCD started at C become CDAB, so repeating the copy sounds like the clip looping on
    // from C. The copy is not cached; it lives as long as the sound that uses it.
    if (loop) {
        bytes.insert(bytes.end(), whole->bytes.begin(), from);
    }
    return Wrap(std::move(bytes));
}

SdlAudio::ChunkPtr SdlAudio::Convert(const engine::audio::AudioClip& clip) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(),
                           format_.format, static_cast<Uint8>(format_.channels), format_.rate);
    std::vector<Uint8> bytes;
    if (stream == nullptr) {
        LogError(std::string("Sound ") + clip.Address() +
                 ": cannot convert for the device: " + SDL_GetError());
        return Wrap(std::move(bytes));
    }
    const auto& samples = clip.Samples();
    SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
    // Without the flush the stream would hold back the last samples for its resampler, and the
    // clip's end would be missing.
    SDL_AudioStreamFlush(stream);
    bytes.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, bytes.data(), static_cast<int>(bytes.size()));
    SDL_FreeAudioStream(stream);
    const int frameBytes = format_.FrameBytes();
    // Cuts any partial frame: 10 bytes of 4-byte frames become 8. An error from the stream leaves
    // no bytes.
    bytes.resize(got > 0 ? static_cast<std::size_t>(got / frameBytes * frameBytes) : 0);
    return Wrap(std::move(bytes));
}

// The mixer chunk points into the vector's buffer without copying, so bytes must not change
// afterwards. Empty input gives an object whose chunk stays null, which callers check before
// playing.
SdlAudio::ChunkPtr SdlAudio::Wrap(std::vector<Uint8> bytes) {
    auto chunk = std::make_shared<DeviceChunk>();
    chunk->bytes = std::move(bytes);
    if (!chunk->bytes.empty()) {
        chunk->chunk = Mix_QuickLoad_RAW(chunk->bytes.data(), static_cast<Uint32>(chunk->bytes.size()));
    }
    return chunk;
}

} // namespace engine::sdl

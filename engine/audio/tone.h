#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// How one synthesised note sounds: a waveform, its loudness envelope, an optional pitch sweep and an
// optional filter. Sound effects and music instruments are both described this way.
struct Tone {
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    enum class FilterKind { None, LowPass, HighPass, BandPass };

    Wave wave = Wave::Sine;
    // Pulse width of the square wave, in (0, 1).
    float duty = 0.5f;
    float gain = 1;
    // Envelope in seconds: attack up to full, decay down to the sustain level, held until the note
    // ends, then released to silence.
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.02f;
    // The pitch at the end of the sweep, as a ratio of the start pitch, reached after sweepSeconds
    // (the whole note when 0) and held after; 1 is no sweep.
    float sweep = 1;
    float sweepSeconds = 0;
    // Vibrato: depth in semitones at a rate in Hz.
    float vibratoDepth = 0;
    float vibratoRate = 5;
    FilterKind filter = FilterKind::None;
    float cutoff = 2000;
    // The cutoff at the note's end (a filter sweep); the start cutoff when not given.
    std::optional<float> cutoffEnd;
    float resonance = 0.7f;
    // Left -1 to right 1; music only.
    float pan = 0;
};

// Reads a tone's fields from a JSON object; the fields left out keep their defaults. Errors name
// the field (prefixed with context) and leave the tone unusable; a field that is neither a tone's
// nor one of otherFields (the record's own) is an error too, so a misspelt field is caught.
bool ReadTone(const nlohmann::json& record, const std::string& context,
              std::initializer_list<std::string_view> otherFields, Tone& tone,
              std::vector<std::string>& errors);

// Adds one note into an interleaved buffer of channels (1 or 2) at sampleRate, starting at frame
// startFrame; a sound that runs past the buffer's end goes on at its start, so a loop has no seam.
// gateSeconds is how long the note is held before its release. seed makes noise repeatable.
void RenderTone(const Tone& tone, double frequency, double gateSeconds, int sampleRate, int channels,
                std::int64_t startFrame, float gain, std::uint32_t seed, std::vector<float>& buffer);

// The note's frames: held time plus release.
std::int64_t ToneFrames(const Tone& tone, double gateSeconds, int sampleRate);

// Scales the buffer so its loudest sample is peak; silence stays silent.
void NormalizePeak(std::vector<float>& samples, float peak);

} // namespace engine::audio

/*
 * Turns authored JSON into tone settings and mixes the resulting notes into a sample buffer.
 * ReadTone checks a record and gathers its faults; RenderTone takes each frame through pitch,
 * oscillator, optional filter, envelope and gain, then adds it to the buffer. Phase, noise state
 * and filter memory last for one RenderTone call, so notes meet only by adding up. NormalizePeak
 * looks at the whole buffer, so it belongs after the last note.
 */
#include "engine/audio/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {
namespace {

// One enum <-> name table for each authored choice.
constexpr std::pair<std::string_view, Tone::Wave> WaveNames[] = {{"sine", Tone::Wave::Sine},
                                                                 {"square", Tone::Wave::Square},
                                                                 {"triangle", Tone::Wave::Triangle},
                                                                 {"saw", Tone::Wave::Saw},
                                                                 {"noise", Tone::Wave::Noise}};
constexpr std::pair<std::string_view, Tone::FilterKind> FilterNames[] = {
    {"lowpass", Tone::FilterKind::LowPass},
    {"highpass", Tone::FilterKind::HighPass},
    {"bandpass", Tone::FilterKind::BandPass}};

// Reads a choice authored by name; false, keeping value, for a name the table lacks or a non-text.
template <class T, std::size_t N>
bool ReadChoice(const nlohmann::json& text, const std::pair<std::string_view, T> (&names)[N], T& value) {
    if (!text.is_string()) {
        return false;
    }
    for (const auto& [name, choice] : names) {
        if (text.get<std::string>() == name) {
            value = choice;
            return true;
        }
    }
    return false;
}

// A number field within [low, high]; absent keeps the value.
void ReadNumber(const nlohmann::json& record, const char* field, float low, float high,
                const std::string& context, float& value, std::vector<std::string>& errors) {
    const auto it = record.find(field);
    if (it == record.end()) {
        return;
    }
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!it->is_number() || !(it->get<double>() >= low && it->get<double>() <= high)) {
        errors.push_back(context + "." + field + ": must be a number from " + std::to_string(low) + " to " +
                         std::to_string(high));
        return;
    }
    value = it->get<float>();
}

// The envelope's level at time t (seconds) of a note held for gate seconds.
float Envelope(const Tone& tone, double t, double gate) {
    // The level while the note is held. With attack 0.1, decay 0.2 and sustain 0.5, time 0.2 is
    // 0.1 into the decay and gives 1 - 0.5 * 0.1 / 0.2 = 0.75. A zero attack or decay fails its
    // comparison, so neither division meets a zero.
    auto held = [&tone](double at) {
        if (at < tone.attack) {
            return static_cast<float>(at / tone.attack);
        }
        const double intoDecay = at - tone.attack;
        if (intoDecay < tone.decay) {
            return static_cast<float>(1.0 - (1.0 - tone.sustain) * intoDecay / tone.decay);
        }
        return tone.sustain;
    };
    if (t < gate) {
        return held(t);
    }
    if (tone.release <= 0) {
        return 0;
    }
    // The release fades from the level reached at the gate, not from sustain, so a note let go
    // during its attack does not jump. With attack 0.1, gate 0.05 and release 0.2, time 0.15 gives
    // 0.5 * (1 - 0.1 / 0.2) = 0.25.
    const double intoRelease = t - gate;
    return intoRelease >= tone.release ? 0.0f
                                       : static_cast<float>(held(gate) * (1.0 - intoRelease / tone.release));
}

// One sample from -1 to 1 for a phase in [0, 1), which the caller must keep wrapped. Noise ignores
// the phase and steps its state once a call, so sweep and vibrato do not change it.
float Oscillator(Tone::Wave wave, double phase, float duty, std::uint32_t& noise) {
    switch (wave) {
    case Tone::Wave::Sine:
        return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
    case Tone::Wave::Square:
        return phase < duty ? 1.0f : -1.0f;
    case Tone::Wave::Triangle:
        return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case Tone::Wave::Saw:
        return static_cast<float>(2 * phase - 1);
    case Tone::Wave::Noise:
        // xorshift32: repeatable white noise.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0;
}

// A state-variable filter in the trapezoidal form, stable at every cutoff.
class Filter {
public:
    // Leaves ic1_ and ic2_ alone, so a sweep can retune in mid-note without restarting the filter.
    // Must run before the first Step, as the initial coefficients are zero.
    void Tune(float cutoff, float resonance, int sampleRate) {
        // tan grows without bound as the cutoff nears half the sample rate, so the limit stays
        // below that: at 44100 a cutoff of 20000 becomes 19845.
        const double limited = std::clamp<double>(cutoff, 10.0, sampleRate * 0.45);
        const double g = std::tan(std::numbers::pi * limited / sampleRate);
        k_ = 1.0 / std::max(resonance, 0.1f);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    // One pass yields every response: v2 is the low band, v1 the middle band, and the high band is
    // what remains of the input without them. ic1_ and ic2_ carry over to the next call, so
    // samples must arrive in order.
    float Step(Tone::FilterKind kind, float input) {
        const double v3 = input - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (kind) {
        case Tone::FilterKind::LowPass:
            return static_cast<float>(v2);
        case Tone::FilterKind::BandPass:
            return static_cast<float>(v1);
        case Tone::FilterKind::HighPass:
            return static_cast<float>(input - k_ * v1 - v2);
        case Tone::FilterKind::None:
            break;
        }
        return input;
    }

private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0;
    double ic2_ = 0;
};

// A filter sweep is retuned this often (frames); finer steps are not heard.
constexpr std::int64_t FilterTuneFrames = 32;

} // namespace

bool ReadTone(const nlohmann::json& record, const std::string& context,
              std::initializer_list<std::string_view> otherFields, Tone& tone,
              std::vector<std::string>& errors) {
    static constexpr std::string_view ToneFields[] = {
        "wave",    "duty",   "gain",         "attack",       "decay",       "sustain",
        "release", "sweep",  "sweepSeconds", "vibratoDepth", "vibratoRate", "pan",
        "filter",  "cutoff", "cutoffEnd",    "resonance"};
    // The list may already hold faults from earlier records, so success means that the count did
    // not grow.
    const std::size_t before = errors.size();
    if (!record.is_object()) {
        errors.push_back(context + ": must be an object");
        return false;
    }
    for (const auto& [key, value] : record.items()) {
        if (std::ranges::find(ToneFields, key) == std::end(ToneFields) &&
            std::ranges::find(otherFields, key) == otherFields.end()) {
            errors.push_back(context + "." + key + ": is no field of a tone");
        }
    }
    if (const auto wave = record.find("wave"); wave != record.end()) {
        if (!ReadChoice(*wave, WaveNames, tone.wave)) {
            errors.push_back(context + ".wave: must be sine, square, triangle, saw or noise");
        }
    }
    ReadNumber(record, "duty", 0.01f, 0.99f, context, tone.duty, errors);
    ReadNumber(record, "gain", 0, 4, context, tone.gain, errors);
    ReadNumber(record, "attack", 0, 10, context, tone.attack, errors);
    ReadNumber(record, "decay", 0, 10, context, tone.decay, errors);
    ReadNumber(record, "sustain", 0, 1, context, tone.sustain, errors);
    ReadNumber(record, "release", 0, 10, context, tone.release, errors);
    ReadNumber(record, "sweep", 0.01f, 100, context, tone.sweep, errors);
    ReadNumber(record, "sweepSeconds", 0, 10, context, tone.sweepSeconds, errors);
    ReadNumber(record, "vibratoDepth", 0, 12, context, tone.vibratoDepth, errors);
    ReadNumber(record, "vibratoRate", 0, 40, context, tone.vibratoRate, errors);
    ReadNumber(record, "pan", -1, 1, context, tone.pan, errors);
    if (const auto filter = record.find("filter"); filter != record.end()) {
        if (!ReadChoice(*filter, FilterNames, tone.filter)) {
            errors.push_back(context + ".filter: must be lowpass, highpass or bandpass");
        }
    }
    ReadNumber(record, "cutoff", 10, 20000, context, tone.cutoff, errors);
    if (record.contains("cutoffEnd")) {
        // Starts from the cutoff read just above, so that read must come first.
        float end = tone.cutoff;
        ReadNumber(record, "cutoffEnd", 10, 20000, context, end, errors);
        tone.cutoffEnd = end;
    }
    ReadNumber(record, "resonance", 0.1f, 20, context, tone.resonance, errors);
    return errors.size() == before;
}

// Rounds up, so a part frame at the end still gets a sample: 0.5 s held plus 0.25 s release at
// 44100 is 33075 frames.
std::int64_t ToneFrames(const Tone& tone, double gateSeconds, int sampleRate) {
    return static_cast<std::int64_t>(std::ceil((gateSeconds + tone.release) * sampleRate));
}

void RenderTone(const Tone& tone, double frequency, double gateSeconds, int sampleRate, int channels,
                std::int64_t startFrame, float gain, std::uint32_t seed, std::vector<float>& buffer) {
    const auto bufferFrames = static_cast<std::int64_t>(buffer.size()) / channels;
    if (bufferFrames == 0) {
        return;
    }
    const std::int64_t frames = ToneFrames(tone, gateSeconds, sampleRate);
    const double sweepSeconds = tone.sweepSeconds > 0 ? tone.sweepSeconds : gateSeconds + tone.release;
    const float cutoffEnd = tone.cutoffEnd.value_or(tone.cutoff);
    // Equal-power panning.
    const double angle = (tone.pan + 1) * std::numbers::pi / 4;
    // The squares of the two gains add up to 1: the centre gives about 0.707 on each side, pan -1
    // gives 1 and 0.
    const float left = channels == 2 ? static_cast<float>(std::cos(angle)) : 1.0f;
    const float right = static_cast<float>(std::sin(angle));
    // xorshift never leaves a zero state, which would turn noise into a constant -1.
    std::uint32_t noise = seed != 0 ? seed : 0x9e3779b9u;
    Filter filter;
    double phase = 0;
    const bool sweeps = tone.sweep != 1;
    for (std::int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double pitch = frequency;
        if (sweeps) {
            // Moves by equal ratios in equal times: a sweep of 4 over 1 s takes 440 Hz to 880 at
            // 0.5 s and 1760 at 1 s. The min holds the end pitch from then on.
            pitch *= std::pow(static_cast<double>(tone.sweep), std::min(t / sweepSeconds, 1.0));
        }
        if (tone.vibratoDepth > 0) {
            pitch *= std::pow(2.0, tone.vibratoDepth / 12.0 *
                                       std::sin(2 * std::numbers::pi * tone.vibratoRate * t));
        }
        float sample = Oscillator(tone.wave, phase, tone.duty, noise);
        // Phase is accumulated, not derived from t, so a changing pitch bends the wave without a
        // jump. At 441 Hz and 44100 frames a second it advances by 0.01 a frame.
        phase += pitch / sampleRate;
        phase -= std::floor(phase);
        if (tone.filter != Tone::FilterKind::None) {
            // True for frame 0, so the filter is tuned before its first Step.
            if (i % FilterTuneFrames == 0) {
                const double fraction = static_cast<double>(i) / static_cast<double>(frames);
                // The sweep is geometric: from 200 to 3200, the cutoff halfway through the note is
                // 200 * 16^0.5 = 800.
                filter.Tune(static_cast<float>(tone.cutoff * std::pow(cutoffEnd / tone.cutoff, fraction)),
                            tone.resonance, sampleRate);
            }
            sample = filter.Step(tone.filter, sample);
        }
        sample *= Envelope(tone, t, gateSeconds) * tone.gain * gain;
        // Wraps by frame, then scales to a sample index: in a stereo buffer of 100 frames, start
        // 90 and i 15 land on frame 5, index 10. A note longer than the buffer overlaps itself.
        // startFrame must not be negative, as % would keep the sign.
        const auto at = static_cast<std::size_t>((startFrame + i) % bufferFrames) * channels;
        if (channels == 2) {
            buffer[at] += sample * left;
            buffer[at + 1] += sample * right;
        } else {
            buffer[at] += sample;
        }
    }
}

// Raises quiet buffers as well as lowering loud ones: loudest 0.5 and peak 0.9 scale by 1.8. One
// factor for all samples keeps the balance between channels.
void NormalizePeak(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest <= 0) {
        return;
    }
    const float scale = peak / loudest;
    for (float& sample : samples) {
        sample *= scale;
    }
}

} // namespace engine::audio

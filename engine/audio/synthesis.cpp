/*
 * Renders a JSON document into samples. SynthesizeClip chooses by type between SoundClip, which
 * makes a mono clip from layers with their own start times, and ScoreClip, which fills a stereo
 * loop of fixed length with tracks of notes. Both check fields and add a message for each problem,
 * call RenderTone for every tone with one shared buffer, and pass the finished buffer to
 * NormalizePeak. Errors already in the list on entry do not count: each compares the list's length
 * with the one it started from.
 */
#include "engine/audio/synthesis.h"

#include "engine/audio/tone.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace engine::audio {
namespace {

constexpr float DefaultSoundPeak = 0.9f;
constexpr float DefaultScorePeak = 0.8f;
// Bounds a layer's start and its duration separately, so a sound can last up to 20 seconds plus
// the release.
constexpr double LongestSoundSeconds = 10;
constexpr double LongestScoreSeconds = 300;

// A text field of an object; empty when it is missing or no text.
std::string TextField(const nlohmann::json& record, const char* field) {
    if (!record.is_object()) {
        return {};
    }
    const auto it = record.find(field);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing field gives the fallback, or an error when there is none. A field that is present but
// wrong gives an error and no value, never the fallback, so a typing mistake is not hidden by a
// default.
std::optional<double> Number(const nlohmann::json& record, const char* field, double low, double high,
                             std::optional<double> fallback, const std::string& context,
                             std::vector<std::string>& errors) {
    const auto it = record.find(field);
    if (it == record.end()) {
        if (!fallback) {
            errors.push_back(context + "." + field + ": is missing");
        }
        return fallback;
    }
    // Written as "not within" rather than "below or above", so that a NaN, for which every
    // comparison is false, is refused too.
    if (!it->is_number() || !(it->get<double>() >= low && it->get<double>() <= high)) {
        std::ostringstream rule;
        rule << context << "." << field << ": must be a number from " << low << " to " << high;
        errors.push_back(rule.str());
        return std::nullopt;
    }
    return it->get<double>();
}

ClipPtr SoundClip(const std::string& address, const nlohmann::json& document,
                  std::vector<std::string>& errors) {
    // The list may hold errors from the caller, so only those added from here on decide whether
    // this sound fails.
    const std::size_t before = errors.size();
    const auto peak = Number(document, "peak", 0.05, 1, DefaultSoundPeak, address, errors);
    const auto layers = document.find("layers");
    if (layers == document.end() || !layers->is_array() || layers->empty()) {
        errors.push_back(address + ".layers: must be a list of at least one layer");
        return nullptr;
    }
    struct Layer {
        Tone tone;
        double start = 0;
        double duration = 0;
        double frequency = 0;
    };
    std::vector<Layer> read;
    double length = 0;
    for (std::size_t i = 0; i < layers->size(); ++i) {
        const std::string context = address + ".layers[" + std::to_string(i) + "]";
        Layer layer;
        // A bad layer is skipped rather than ending the loop, so one run reports the problems of
        // all layers. The error count refuses the sound afterwards.
        if (!ReadTone((*layers)[i], context, {"start", "duration", "frequency"}, layer.tone, errors)) {
            continue;
        }
        const auto start = Number((*layers)[i], "start", 0, LongestSoundSeconds, 0.0, context, errors);
        const auto duration =
            Number((*layers)[i], "duration", 0.001, LongestSoundSeconds, std::nullopt, context, errors);
        const auto frequency = Number((*layers)[i], "frequency", 1, 20000, 440.0, context, errors);
        if (!start || !duration || !frequency) {
            continue;
        }
        layer.start = *start;
        layer.duration = *duration;
        layer.frequency = *frequency;
        // The clip lasts until the last layer has faded, not just until its duration is over:
        // start 0.2, duration 0.5 and release 0.3 need 1 second.
        length = std::max(length, layer.start + layer.duration + layer.tone.release);
        read.push_back(layer);
    }
    if (errors.size() != before || !peak) {
        return nullptr;
    }
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(length * SynthesisRate)), 0.0f);
    // Seeds count up from 1 in document order, so layers get different ones and the same document
    // gets the same ones each time. The product wraps at 32 bits, which is well defined for
    // unsigned numbers.
    std::uint32_t seed = 1;
    for (const Layer& layer : read) {
        const auto startFrame = static_cast<std::int64_t>(std::llround(layer.start * SynthesisRate));
        RenderTone(layer.tone, layer.frequency, layer.duration, SynthesisRate, 1, startFrame, 1,
                   seed++ * 2654435761u, samples);
    }
    NormalizePeak(samples, static_cast<float>(*peak));
    return std::make_shared<AudioClip>(address, SynthesisRate, 1, std::move(samples));
}

// A note name with its octave ("C4", "F#3", "Bb5") as a frequency in Hz (A4 = 440).
std::optional<double> PitchFrequency(std::string_view name) {
    // Semitones above C, indexed by letter from A. Octaves change at C, which is why A and B hold
    // the highest numbers.
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semitone = Semitones[name[0] - 'A'];
    std::size_t at = 1;
    // A capital B is a note and a small b a flat, so "Bb5" starts from 11 and goes down to 10.
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    const std::string_view octaveText = name.substr(at);
    if (octaveText.empty() || octaveText.size() > 2 ||
        !std::ranges::all_of(octaveText, [](char c) { return (c >= '0' && c <= '9') || c == '-'; })) {
        return std::nullopt;
    }
    const int octave = std::stoi(std::string(octaveText));
    if (octave < 0 || octave > 8) {
        return std::nullopt;
    }
    // C4 is 60 and A4 is 12 * 5 + 9 = 69, which gives exactly 440 Hz. Bb5 is 12 * 6 + 10 = 82, 13
    // semitones higher, or about 932 Hz. A flat may cross the octave: Cb4 is 59, the same as B3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Instrument {
    Tone tone;
    // A fixed pitch (drums) played by the note "x".
    std::optional<double> frequency;
    // The part of a note's length it is held for.
    double legato = 0.9;
};

// One step of a track, with its start and length in beats from the beginning of the notes text.
// Several frequencies make a chord and none a rest.
struct Note {
    double beat = 0;
    double beats = 0;
    std::vector<double> frequencies;
};

// "C4:1 E4+G4:0.5 r:0.5 x:1": pitches joined by "+", or "r" for a rest, or "x" for the
// instrument's own pitch, then ":" and the length in beats.
std::optional<std::vector<Note>> ParseNotes(const std::string& text, const Instrument& instrument,
                                            const std::string& context, std::vector<std::string>& errors) {
    std::vector<Note> notes;
    std::istringstream tokens(text);
    std::string token;
    double beat = 0;
    while (tokens >> token) {
        const auto colon = token.find(':');
        double beats = 0;
        try {
            // A missing colon counts as length 0, as does text that is no number, so both end in
            // the one error below.
            beats = colon == std::string::npos ? 0 : std::stod(token.substr(colon + 1));
        } catch (const std::exception&) {
            beats = 0;
        }
        // The negated form also refuses the NaN that stod reads from "nan".
        if (!(beats > 0 && beats <= 64)) {
            errors.push_back(context + ": \"" + token + "\" needs a length in beats after ':'");
            return std::nullopt;
        }
        Note note{.beat = beat, .beats = beats, .frequencies = {}};
        std::istringstream pitches(token.substr(0, colon));
        std::string pitch;
        while (std::getline(pitches, pitch, '+')) {
            // A rest adds no pitch, but its note is still stored below, so it takes up time and
            // counts in the track's length even at the end.
            if (pitch == "r") {
                continue;
            }
            // Without a pitch of the instrument's own, "x" goes on to PitchFrequency, which
            // refuses it and so leads to the error below.
            if (pitch == "x" && instrument.frequency) {
                note.frequencies.push_back(*instrument.frequency);
                continue;
            }
            const auto frequency = PitchFrequency(pitch);
            if (!frequency) {
                errors.push_back(context + ": \"" + pitch +
                                 "\" is no note (C4, F#3, Bb5, r, or x for a pitched instrument)");
                return std::nullopt;
            }
            note.frequencies.push_back(*frequency);
        }
        notes.push_back(std::move(note));
        // Notes follow one another without gaps: "C4:1 E4+G4:0.5 r:0.5" starts them at beats 0, 1
        // and 1.5 and ends at 2.
        beat += beats;
    }
    return notes;
}

// An instrument that cannot be read is left out, yet the map is still returned. The caller must
// look at the errors as well, as ScoreClip does by their count.
std::optional<std::map<std::string, Instrument>> ReadInstruments(const nlohmann::json& document,
                                                                 const std::string& address,
                                                                 std::vector<std::string>& errors) {
    const auto instruments = document.find("instruments");
    if (instruments == document.end() || !instruments->is_object() || instruments->empty()) {
        errors.push_back(address + ".instruments: must name at least one instrument");
        return std::nullopt;
    }
    std::map<std::string, Instrument> read;
    for (const auto& [name, record] : instruments->items()) {
        const std::string context = address + ".instruments." + name;
        Instrument instrument;
        if (!ReadTone(record, context, {"frequency", "legato"}, instrument.tone, errors)) {
            continue;
        }
        // Asked first because Number without a fallback would report a missing frequency, and only
        // instruments with a fixed pitch have one.
        if (record.contains("frequency")) {
            instrument.frequency = Number(record, "frequency", 1, 20000, std::nullopt, context, errors);
        }
        if (const auto legato = Number(record, "legato", 0.05, 1, 0.9, context, errors)) {
            instrument.legato = *legato;
        }
        read.emplace(name, instrument);
    }
    return read;
}

ClipPtr ScoreClip(const std::string& address, const nlohmann::json& document,
                  std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    const auto tempo = Number(document, "tempo", 30, 300, std::nullopt, address, errors);
    const auto beatsPerBar = Number(document, "beatsPerBar", 1, 16, 4.0, address, errors);
    const auto bars = Number(document, "bars", 1, 512, std::nullopt, address, errors);
    const auto peak = Number(document, "peak", 0.05, 1, DefaultScorePeak, address, errors);
    const auto instruments = ReadInstruments(document, address, errors);
    const auto tracks = document.find("tracks");
    if (tracks == document.end() || !tracks->is_array() || tracks->empty()) {
        errors.push_back(address + ".tracks: must be a list of at least one track");
    }
    // Each read above that gives no value also adds an error, so past this point the optionals can
    // be dereferenced. Stopping only here lets all the header's problems be reported together.
    if (errors.size() != before) {
        return nullptr;
    }
    // A tempo of 120 gives 0.5 seconds a beat; 8 bars of 4 beats are then 32 beats or 16 seconds.
    const double secondsPerBeat = 60.0 / *tempo;
    const double loopBeats = *beatsPerBar * *bars;
    if (loopBeats * secondsPerBeat > LongestScoreSeconds) {
        errors.push_back(address + ": the loop is longer than " + std::to_string(LongestScoreSeconds) + " s");
        return nullptr;
    }
    // The length comes from the bars alone, rounded to a whole frame, and not from the notes or
    // their release as in SoundClip. The buffer holds two samples for each frame.
    const auto loopFrames =
        static_cast<std::size_t>(std::llround(loopBeats * secondsPerBeat * SynthesisRate));
    std::vector<float> samples(loopFrames * 2, 0.0f);
    std::uint32_t seed = 1;
    for (std::size_t i = 0; i < tracks->size(); ++i) {
        const auto& track = (*tracks)[i];
        const std::string context = address + ".tracks[" + std::to_string(i) + "]";
        const std::string instrumentName = TextField(track, "instrument");
        const auto instrument = instruments->find(instrumentName);
        if (instrument == instruments->end()) {
            errors.push_back(context + ".instrument: \"" + instrumentName +
                             "\" is not one of the instruments");
            continue;
        }
        if (!track.contains("notes") || !track.at("notes").is_string()) {
            errors.push_back(context + ".notes: must be a text of notes");
            continue;
        }
        const auto repeat = Number(track, "repeat", 1, 512, 1.0, context, errors);
        const auto gain = Number(track, "gain", 0, 4, 1.0, context, errors);
        const auto notes =
            ParseNotes(track.at("notes").get<std::string>(), instrument->second, context + ".notes", errors);
        if (!repeat || !gain || !notes) {
            continue;
        }
        // The last note's end is the track's length, as the notes are stored in time order without
        // gaps.
        const double trackBeats = notes->empty() ? 0 : notes->back().beat + notes->back().beats;
        // A fractional repeat is rounded down, as by the cast in the loop below: 2.9 plays two
        // rounds. The small margin forgives sums of fractions, since 0.1 + 0.1 + 0.1 comes out
        // slightly above 0.3. A track shorter than the loop is accepted.
        if (trackBeats * std::floor(*repeat) > loopBeats + 1e-9) {
            errors.push_back(context + ": its notes last " +
                             std::to_string(trackBeats * std::floor(*repeat)) +
                             " beats, more than the loop's " + std::to_string(loopBeats));
            continue;
        }
        for (int round = 0; round < static_cast<int>(*repeat); ++round) {
            for (const Note& note : *notes) {
                // Worked out from the loop's start for each note, so rounding to frames does not
                // add up over the rounds. With a track of 4 beats, the note at beat 1 falls on
                // beat 9 in round 2, or 4.5 seconds at tempo 120.
                const double beat = note.beat + round * trackBeats;
                const auto startFrame =
                    static_cast<std::int64_t>(std::llround(beat * secondsPerBeat * SynthesisRate));
                // The note is held for less than its full length when legato is below 1: one beat
                // at tempo 120 with 0.9 is held for 0.45 seconds. The next note's start is not
                // affected.
                const double gate = note.beats * secondsPerBeat * instrument->second.legato;
                // The notes of a chord share start and gate but get a seed each. A rest has no
                // frequencies, so it renders nothing and uses up no seed.
                for (const double frequency : note.frequencies) {
                    RenderTone(instrument->second.tone, frequency, gate, SynthesisRate, 2, startFrame,
                               static_cast<float>(*gain), seed++ * 2654435761u, samples);
                }
            }
        }
    }
    // Counts from the same mark as the check above and now catches the tracks' errors: one bad
    // track refuses the whole score rather than leaving a part out.
    if (errors.size() != before) {
        return nullptr;
    }
    // Applied once to the finished mix, not to each track.
    NormalizePeak(samples, static_cast<float>(*peak));
    return std::make_shared<AudioClip>(address, SynthesisRate, 2, std::move(samples));
}

} // namespace

ClipPtr SynthesizeClip(const std::string& address, const nlohmann::json& document,
                       std::vector<std::string>& errors) {
    // A document that is no object, or whose type is missing or not text, matches neither kind and
    // ends in the error below.
    const std::string type = TextField(document, "type");
    if (type == "sound") {
        return SoundClip(address, document, errors);
    }
    if (type == "score") {
        return ScoreClip(address, document, errors);
    }
    errors.push_back(address + ".type: must be \"sound\" or \"score\"");
    return nullptr;
}

} // namespace engine::audio

/*
 * Renders sounds and scores from JSON documents and checks the resulting samples by measurement:
 * peak, length, zero crossings and the step across the loop's seam. No reference audio is stored,
 * so the expected values are worked out from the document's own numbers. The last test feeds in
 * documents that describe no sound and looks for the faulty field's path, or the reason, among the
 * errors.
 */
#include "engine/audio/synthesis.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::audio::SynthesisRate;
using engine::audio::SynthesizeClip;
using nlohmann::json;

// Largest distance from zero, on either side and over all channels together; 0 for an empty list.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Sign changes per second of one channel over [from, to) seconds.
double CrossingsPerSecond(const engine::audio::AudioClip& clip, double from, double to) {
    // Seconds become frame indexes here; the channel count comes in only when a sample is read.
    const auto first = static_cast<std::size_t>(from * clip.SampleRate());
    const auto last = static_cast<std::size_t>(to * clip.SampleRate());
    int crossings = 0;
    // Starts one frame in, so that the first pair compared lies inside the window.
    for (std::size_t i = first + 1; i < last; ++i) {
        // Samples are interleaved, so frame times channel count lands on the first channel.
        const float a = clip.Samples()[(i - 1) * clip.Channels()];
        const float b = clip.Samples()[i * clip.Channels()];
        // Zero counts as positive, so a wave resting at zero after a positive sample adds no
        // crossing.
        crossings += (a < 0) != (b < 0) ? 1 : 0;
    }
    return crossings / (to - from);
}

TEST(SynthesisTest, ASoundRendersItsLayersMonoToTheAuthoredPeakWithItsSweep) {
    std::vector<std::string> errors;
    // The name given is a whole address; the clip keeps its last part, "Select".
    const auto clip = SynthesizeClip("Sounds/SE/Select", json::parse(R"({
        "type": "sound", "peak": 0.5,
        "layers": [{"wave": "sine", "frequency": 500, "sweep": 4, "sweepSeconds": 0.2,
                    "duration": 0.2, "attack": 0, "release": 0.05}]})"),
                                     errors);
    ASSERT_NE(clip, nullptr) << errors.front();
    EXPECT_EQ(clip->Name(), "Select");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), SynthesisRate);
    // The release comes on top of the duration: 0.2 + 0.05 = 0.25 s, give or take two frames.
    EXPECT_NEAR(clip->Length(), 0.25, 2.0 / SynthesisRate);
    EXPECT_NEAR(Peak(clip->Samples()), 0.5f, 1e-6);
    // Two octaves up over the held part, then held there.
    EXPECT_NEAR(CrossingsPerSecond(*clip, 0.0, 0.01), 2 * 500, 200);
    // A sine crosses zero twice a cycle, and the sweep factor 4 takes 500 Hz to 2000 Hz, so 4000
    // crossings a second are due. The 0.04 s window should hold about 160 of them, and each one
    // more or less moves the result by 25. The window starts at 0.2 s, in the release, and ends
    // before the sound does.
    EXPECT_NEAR(CrossingsPerSecond(*clip, 0.2, 0.24), 2 * 2000, 200);
}

TEST(SynthesisTest, AScoreLoopsExactlyItsBarsAndANoteRingingPastTheEndGoesOnAtTheStart) {
    std::vector<std::string> errors;
    // 2 bars of 4 beats at 120 bpm: 4 s. The last note rings 0.5 s past the end.
    const auto clip = SynthesizeClip("Sounds/BGM/Test", json::parse(R"({
        "type": "score", "tempo": 120, "bars": 2,
        "instruments": {"pad": {"wave": "triangle", "attack": 0.01, "release": 0.5, "legato": 1}},
        "tracks": [{"instrument": "pad", "notes": "r:7 A4:1"}]})"),
                                     errors);
    ASSERT_NE(clip, nullptr) << errors.front();
    EXPECT_EQ(clip->Channels(), 2);
    // The tail must not lengthen the clip, or the loop would drift from its bars. The document
    // gives no beatsPerBar, so 4 is the default being relied on.
    EXPECT_EQ(clip->Frames(), static_cast<std::size_t>(4 * SynthesisRate));
    const auto& samples = clip->Samples();
    // The release tail sounds over the loop's first frames.
    EXPECT_GT(Peak({samples.begin(), samples.begin() + SynthesisRate / 10}), 0.1f);
    // The seam is no larger a step than the steps inside the loop.
    float largestStep = 0;
    // Steps by 2 to stay on one channel of the interleaved pair.
    for (std::size_t i = 2; i < samples.size(); i += 2) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 2]));
    }
    // Compares the first frame with the last on that same channel, as a player would meet them
    // when looping.
    EXPECT_LE(std::abs(samples[0] - samples[samples.size() - 2]), largestStep);
}

TEST(SynthesisTest, ARepeatedTrackAndAChordFillTheLoop) {
    std::vector<std::string> errors;
    const auto clip = SynthesizeClip("Sounds/BGM/Beat", json::parse(R"({
        "type": "score", "tempo": 60, "beatsPerBar": 2, "bars": 2,
        "instruments": {"kick": {"wave": "sine", "frequency": 60, "sweep": 0.5, "release": 0.05},
                        "keys": {"wave": "square", "duty": 0.25}},
        "tracks": [{"instrument": "kick", "notes": "x:1", "repeat": 4},
                   {"instrument": "keys", "notes": "C4+E4+G4:4", "gain": 0.5}]})"),
                                     errors);
    ASSERT_NE(clip, nullptr) << errors.front();
    // 2 bars of 2 beats at 60 bpm last 4 s. The one-beat kick needs its 4 repeats to fill them,
    // while the chord's three notes share one length of 4 beats.
    EXPECT_NEAR(clip->Length(), 4.0, 1e-9);
}

TEST(SynthesisTest, ADocumentThatDescribesNoSoundNamesItsFault) {
    // The faults are matched as parts of the error text. For the repeat case, 3 beats played twice
    // make 6, more than the 4 beats of its single bar.
    const struct {
        const char* document;
        const char* fault;
    } cases[] = {
        {R"({"type": "tune"})", "X.type"},
        {R"({"type": "sound", "layers": []})", "X.layers"},
        {R"({"type": "sound", "layers": [{"wave": "sine"}]})", "X.layers[0].duration: is missing"},
        {R"({"type": "sound", "layers": [{"wave": "organ", "duration": 1}]})", "X.layers[0].wave"},
        {R"({"type": "sound", "layers": [{"duration": 1, "sustain": 2}]})", "X.layers[0].sustain"},
        {R"({"type": "score", "tempo": 120, "bars": 1, "instruments": {"a": {}},
             "tracks": [{"instrument": "b", "notes": "C4:1"}]})",
         "X.tracks[0].instrument"},
        {R"({"type": "score", "tempo": 120, "bars": 1, "instruments": {"a": {}},
             "tracks": [{"instrument": "a", "notes": "H4:1"}]})",
         "\"H4\" is no note"},
        {R"({"type": "score", "tempo": 120, "bars": 1, "instruments": {"a": {}},
             "tracks": [{"instrument": "a", "notes": "C4"}]})",
         "needs a length"},
        {R"({"type": "score", "tempo": 120, "bars": 1, "instruments": {"a": {}},
             "tracks": [{"instrument": "a", "notes": "C4:3", "repeat": 2}]})",
         "more than the loop's"},
        {R"({"type": "score", "bars": 1, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "C4:1"}]})",
         "X.tempo: is missing"},
        {R"({"type": "sound", "layers": [{"duration": 1, "atack": 0.1}]})", "X.layers[0].atack: is no field"},
        {R"([1, 2])", "X.type"},
    };
    for (const auto& test : cases) {
        std::vector<std::string> errors;
        // The name passed in is the root of each reported path, hence "X.type". The texts are
        // well-formed JSON, so parse does not throw and the refusal comes from SynthesizeClip.
        EXPECT_EQ(SynthesizeClip("X", json::parse(test.document), errors), nullptr) << test.document;
        // Searches all the errors, since one document may give several and their order is not part
        // of the check.
        const bool named = std::ranges::any_of(errors, [&test](const std::string& error) {
            return error.find(test.fault) != std::string::npos;
        });
        EXPECT_TRUE(named) << test.document << " gave " << (errors.empty() ? "no error" : errors.front());
    }
}

} // namespace

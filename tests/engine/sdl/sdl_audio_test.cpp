/*
 * Plays sines through the SDL mixer into a raw file and measures pitch and loudness in 20 ms
 * windows, then checks what opening does when no driver can start. The fixture picks the driver
 * and the output file through environment variables, so UseDriver has to run before Open. Each
 * clip has its own frequency, which lets the analysis tell them apart after mixing. Timing comes
 * from real delays, so the checks count windows with slack instead of comparing exact positions.
 */
#include "engine/sdl/sdl_audio.h"
#include "tests/support/captured_log.h"
#include "tests/support/temp_folder.h"

#include <SDL.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <numbers>
#include <vector>

namespace {

constexpr int Rate = 44100;
// Analysis windows of 20 ms.
constexpr std::size_t WindowFrames = Rate / 50;

// A looped clip repeats without a jump when frequency times seconds is a whole number, as with 440
// Hz over 1 s.
engine::audio::ClipPtr Sine(const char* address, double frequency, double seconds, float amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * i / Rate));
    }
    return std::make_shared<engine::audio::AudioClip>(address, Rate, 1, std::move(samples));
}

// The amplitude of one frequency in a window of the left channel (Goertzel).
double Amplitude(const std::vector<std::int16_t>& stereo, std::size_t window, double frequency) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / Rate);
    double previous = 0;
    double beforePrevious = 0;
    for (std::size_t i = 0; i < WindowFrames; ++i) {
        // Left and right samples interleave, so frame i of window 1 is at (882 + i) * 2. Callers
        // keep the window below the number of whole windows, as no bound is checked here.
        const double sample = stereo[(window * WindowFrames + i) * 2] / 32768.0;
        const double next = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = next;
    }
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // Rounding can leave the power of a near-silent window slightly negative, and sqrt would then
    // give NaN. Scaling by 2 / WindowFrames restores the peak: a sine of amplitude 0.5 reads as
    // about 0.5.
    return 2 * std::sqrt(std::max(power, 0.0)) / WindowFrames;
}

// Covers both channels, 1764 values a window. A lone sine of peak 0.5 in both gives about 0.35.
double Rms(const std::vector<std::int16_t>& stereo, std::size_t window) {
    double sum = 0;
    for (std::size_t i = 0; i < WindowFrames * 2; ++i) {
        const double sample = stereo[window * WindowFrames * 2 + i] / 32768.0;
        sum += sample * sample;
    }
    return std::sqrt(sum / (WindowFrames * 2));
}

class SdlAudioTest : public ::testing::Test {
protected:
    void UseDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a driver left set would reach later
        // tests.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    ~SdlAudioTest() override {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Declared before output_, whose initializer reads it.
    std::filesystem::path folder_ = support::MakeTempFolder("sdl-audio-");
    std::string output_ = (folder_ / "mix.raw").string();
};

TEST_F(SdlAudioTest, TheMixerWritesSilenceThenACrossFadeWithBothMusicsAndAOneShotOnTop) {
    UseDriver("disk");
    {
        auto device = engine::sdl::SdlAudio::Open();
        // Open hands back another kind of device when the driver does not start. The skip also
        // returns from the test, so nothing below runs without a recording.
        if (dynamic_cast<engine::sdl::SdlAudio*>(device.get()) == nullptr) {
            GTEST_SKIP() << "SDL has no file-writing audio driver here";
        }
        const auto first = device->OpenVoice();
        const auto second = device->OpenVoice();
        const auto effects = device->OpenVoice();
        // Leaves twice the 100 ms of silence that is checked below.
        SDL_Delay(200);
        device->Play(first, {.clip = Sine("Test/A", 440, 1.0, 0.5f),
                             .volume = 1,
                             .loop = true,
                             .startSeconds = 0,
                             .group = 0});
        SDL_Delay(300);
        device->Play(second, {.clip = Sine("Test/B", 1000, 1.0, 0.5f),
                              .volume = 0,
                              .loop = true,
                              .startSeconds = 0,
                              .group = 0});
        // A linear fade over 25 * 20 = 500 ms. At step 5 the first music is asked for 0.8 and the
        // second for 0.2.
        constexpr int Steps = 25;
        for (int step = 1; step <= Steps; ++step) {
            device->SetVolume(first, 1.0f - static_cast<float>(step) / Steps);
            device->SetVolume(second, static_cast<float>(step) / Steps);
            SDL_Delay(20);
        }
        device->Stop(first);
        EXPECT_TRUE(device->IsPlaying(second));
        EXPECT_FALSE(device->IsPlaying(first));
        SDL_Delay(200);
        device->PlayOneShot(effects, Sine("Test/Ping", 2500, 0.2, 0.5f), 1, 0);
        SDL_Delay(400);
    }
    // The block above has ended, so the device is gone before its file is read.
    std::ifstream in(output_, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> stereo(bytes.size() / 2);
    std::memcpy(stereo.data(), bytes.data(), stereo.size() * 2);
    const std::size_t windows = stereo.size() / 2 / WindowFrames;
    // Also guards the silence loop, which reads the first five windows without a bound check.
    ASSERT_GT(windows, 50u) << "about 1.7 s of sound was written";

    // Silence before the music: the first 100 ms are all zero.
    for (std::size_t i = 0; i < WindowFrames * 5 * 2; ++i) {
        ASSERT_EQ(stereo[i], 0) << "at sample " << i;
    }
    // A tenth of the 0.5 peak the clips are made with.
    constexpr double Present = 0.05;
    std::size_t onlyFirst = 0, both = 0, onlySecond = 0, pingOnTop = 0;
    double secondAloneRms = 0;
    for (std::size_t window = 0; window < windows; ++window) {
        const bool a = Amplitude(stereo, window, 440) > Present;
        const bool b = Amplitude(stereo, window, 1000) > Present;
        const bool ping = Amplitude(stereo, window, 2500) > Present;
        onlyFirst += a && !b ? 1 : 0;
        both += a && b ? 1 : 0;
        if (b && !a && !ping) {
            ++onlySecond;
            // Windows run in time order, so this ends up as the level of the second music just
            // before the one-shot.
            secondAloneRms = Rms(stereo, window);
        }
        // Two sines of equal peak at different pitches have about 1.41 times the RMS of one, so
        // 1.2 tells an added ping from one that replaced the music.
        if (b && ping && !a && Rms(stereo, window) > secondAloneRms * 1.2) {
            ++pingOnTop;
        }
    }
    EXPECT_GE(onlyFirst, 5u);
    EXPECT_GE(both, 5u) << "both musics sound during the fade";
    EXPECT_GE(onlySecond, 5u);
    EXPECT_GE(pingOnTop, 3u) << "the one-shot's energy adds to the music";
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    UseDriver("no-such-driver");
    support::CapturedLog log;
    auto first = engine::sdl::SdlAudio::Open();
    auto second = engine::sdl::SdlAudio::Open();
    const auto voice = first->OpenVoice();
    first->Play(
        voice,
        {.clip = Sine("Test/A", 440, 0.1, 0.5f), .volume = 1, .loop = false, .startSeconds = 0, .group = 0});
    EXPECT_FALSE(first->IsPlaying(voice));
    // Two opens have failed by now, yet only one warning may be logged.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("the game runs silent"));
}

} // namespace

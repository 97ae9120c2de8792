/*
 * Plays clips through AudioSource components into a recording device, which notes the calls it
 * gets and moves its clock only when Advance is called. No real time passes, so positions and ends
 * can be compared exactly. Volume is worked out in two places: a source scales its own one-shots,
 * while mixer groups multiply their gains up through their parents.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/world.h"
#include "tests/support/recording_audio.h"

#include <gtest/gtest.h>

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using Kind = engine::audio::RecordingAudioDevice::CallKind;

engine::audio::ClipPtr Clip(const std::string& address, double seconds) {
    // A silent mono clip at 100 samples a second, so 1.0 s makes 100 samples and 0.1 s makes 10.
    return std::make_shared<AudioClip>(address, 100, 1,
                                       std::vector<float>(static_cast<std::size_t>(seconds * 100)));
}

class AudioSourceTest : public ::testing::Test {
protected:
    engine::audio::RecordingAudioDevice& Device() { return audio_.Device(); }
    AudioSource& MakeSource() { return world_.CreateObject("Source").AddComponent<AudioSource>(); }

    // Declared before world_ so that it is destroyed after it: sources close their voices on the
    // device when their objects go.
    support::RecordingAudio audio_;
    engine::World world_;
};

TEST_F(AudioSourceTest, AClipPlaysFromItsStartTimeUntilStoppedOrPastItsEnd) {
    AudioSource& source = MakeSource();
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "no clip, nothing plays";

    source.SetClip(Clip("Sounds/SE/Gold", 1.0));
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.Play(0.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Device().CallsOf(Kind::Play).back().startSeconds, 0.25);
    Device().Advance(0.5);
    EXPECT_TRUE(source.IsPlaying());
    // 0.25 + 0.5 + 0.25 reaches 1.0 exactly, as these fractions have no rounding in binary.
    // Reaching the end already counts as finished.
    Device().Advance(0.25);
    EXPECT_FALSE(source.IsPlaying()) << "past the end of a clip that does not loop";

    source.SetLoop(true);
    source.Play(5.0);
    EXPECT_EQ(Device().CallsOf(Kind::Play).back().startSeconds, 1.0) << "kept inside the clip";
    Device().Advance(10);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndItsOneShotsUntilUnPause) {
    AudioSource& source = MakeSource();
    source.SetClip(Clip("Sounds/BGM/Main", 1.0));
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(Clip("Sounds/SE/Tap", 0.1), 0.5f);
    source.PlayOneShot(Clip("Sounds/SE/Tap", 0.1), 0.5f);
    EXPECT_EQ(Device().CallsOf(Kind::PlayOneShot).size(), 2u) << "one-shots overlap";
    EXPECT_EQ(Device().CallsOf(Kind::PlayOneShot).back().volume, 0.25f) << "source volume times the scale";

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Five seconds would outlast the 1 s clip many times over, yet the position read below is
    // still 0.
    Device().Advance(5);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Device().Voice(Device().CallsOf(Kind::Play).back().id).position, 0.0);
}

TEST_F(AudioSourceTest, MixerGroupsScaleTheirVoicesThroughTheirParents) {
    engine::audio::AudioMixer mixer(Device());
    // Both references are used after further calls on the mixer, so adding a group must not move
    // the earlier ones.
    const auto& master = mixer.AddGroup("master");
    const auto& bgm = mixer.AddGroup("bgm", &master);
    AudioSource& source = MakeSource();
    source.SetOutputGroup(&bgm);
    source.SetClip(Clip("Sounds/BGM/Main", 1.0));
    source.Play();
    EXPECT_EQ(Device().CallsOf(Kind::Play).back().group, bgm.Id());

    EXPECT_TRUE(mixer.SetFloat("masterVolume", -6.0f));
    EXPECT_TRUE(mixer.SetFloat("bgmVolume", -6.0f));
    // Gain is 10^(dB/20), so -6 dB is about 0.5012, and the child under an equal parent gets
    // 0.5012 * 0.5012 = 0.2512.
    EXPECT_NEAR(Device().GroupGain(bgm.Id()), 0.2512f, 1e-3);
    EXPECT_NEAR(Device().GroupGain(master.Id()), 0.5012f, 1e-3);
    EXPECT_EQ(mixer.GetFloat("bgmVolume"), -6.0f);

    // By the formula -80 dB would still be 0.0001, so the exact 0 shows that this level is treated
    // as silence, and a silent parent mutes its children whatever their own level.
    mixer.SetFloat("masterVolume", -80.0f);
    EXPECT_EQ(Device().GroupGain(bgm.Id()), 0.0f) << "-80 dB is silence";
    // A parameter is the group's name followed by "Volume"; a name without a group, or a group's
    // name without the suffix, finds nothing.
    EXPECT_FALSE(mixer.SetFloat("musicVolume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("bgm"));
}

TEST_F(AudioSourceTest, ASourceLetsGoOfItsVoiceWithItsObject) {
    AudioSource& source = MakeSource();
    world_.Destroy(source.GetGameObject());
    world_.Step(1.0f / 64);
    // The source never had a clip, and still there is one voice to close.
    EXPECT_EQ(Device().CallsOf(Kind::Close).size(), 1u);
}

} // namespace

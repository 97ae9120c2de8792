/*
 * Drives a SoundManager frame by frame through music, effect, jingle, pause and mixer requests,
 * and checks what reaches the sources, the recorded device calls and the log. A request mostly
 * just starts work: fades and jingle timers move on with Step, so the number of frames between a
 * request and a check is part of the expectation. SoundManagerTest starts with a manager already
 * made, while the last test starts without one.
 */
#include "presentation/sound/audio_mixer_group_extention.h"
#include "presentation/sound/audio_mixer_manager.h"
#include "tests/presentation/sound/sound_fixture.h"

namespace {

class SoundManagerTest : public SoundFixture {
protected:
    engine::audio::AudioSource& Bgm(int index) { return *manager_->audioSourceBGMList.at(index); }
    // A source that holds no clip gives an empty string, so callers can compare names without a
    // null check.
    std::string ClipOf(int index) { return Bgm(index).Clip() != nullptr ? Bgm(index).Clip()->Name() : ""; }

    // This initializer runs after the SoundFixture base is built and before the test body, so a
    // test here begins with its own manager. The pointer does not own it.
    SoundManager* manager_ = &MakeManager();
};

TEST_F(SoundManagerTest, ACrossFadeTakesItsTimeAndAFourthRequestWhileAllThreeSourcesPlayIsRefused) {
    ASSERT_TRUE(manager_->PlayBGMWithFade(MusicClip("A"), 1.0f, 0.5f));
    EXPECT_EQ(ClipOf(0), "A");
    EXPECT_TRUE(Bgm(0).Loop());
    Step(FramesPerSecond / 2);
    EXPECT_NEAR(Bgm(0).Volume(), 0.25f, 0.01f);
    Step(FramesPerSecond / 2);
    EXPECT_FLOAT_EQ(Bgm(0).Volume(), 0.5f);

    ASSERT_TRUE(manager_->PlayBGMWithFade(MusicClip("B"), 1.0f, 0.8f));
    // A quarter of the fade takes A from 0.5 down by 0.25 to 0.25 and brings B up to a quarter of
    // 0.8, which is 0.2. The old source still counts as the current one at this point.
    Step(FramesPerSecond / 4);
    // The slope is one volume unit per fade time down, the target per fade time up.
    EXPECT_NEAR(Bgm(0).Volume(), 0.25f, 0.02f);
    EXPECT_NEAR(Bgm(1).Volume(), 0.2f, 0.02f);
    EXPECT_EQ(manager_->GetCurrentAudioSource(), &Bgm(0));

    // An interruption: the fading sources go on fading out from where they stand.
    ASSERT_TRUE(manager_->PlayBGMWithFade(MusicClip("C"), 1.0f, 0.8f));
    EXPECT_EQ(ClipOf(2), "C");
    // A and B are fading out and C is fading in, so no source is free: the request returns false
    // and leaves a message in the log.
    EXPECT_FALSE(manager_->PlayBGMWithFade(MusicClip("D"), 1.0f, 0.8f));
    EXPECT_TRUE(log_.Contains("フェード処理中は新たなBGMを再生開始できません"));

    Step(FramesPerSecond);
    EXPECT_FALSE(Bgm(0).IsPlaying());
    EXPECT_FALSE(Bgm(1).IsPlaying());
    EXPECT_FALSE(Bgm(0).IsPlaying());
    EXPECT_FLOAT_EQ(Bgm(2).Volume(), 0.8f);
    EXPECT_EQ(manager_->GetCurrentAudioSource(), &Bgm(2));
    EXPECT_EQ(Bgm(1).Volume(), 0.0f) << "a faded source keeps its final volume";
}

TEST_F(SoundManagerTest, TheClipThatPlaysAlreadyOnlyTakesTheNewVolumeWhileTheOthersFadeOut) {
    manager_->PlayBGMWithFade(MusicClip("A"), 0.5f, 0.5f);
    Step(FramesPerSecond);
    manager_->PlayBGMWithFade(MusicClip("B"), 0.5f, 0.5f);
    Step(4);
    // A second load of A is the same music.
    manager_->PlayBGMWithFade(MusicClip("A"), 0.5f, 0.9f);
    // No frame has passed since the request, so a clip that is already playing gets its new volume
    // at once, not through a fade.
    EXPECT_FLOAT_EQ(Bgm(0).Volume(), 0.9f);
    Step(FramesPerSecond);
    EXPECT_TRUE(Bgm(0).IsPlaying());
    EXPECT_FLOAT_EQ(Bgm(0).Volume(), 0.9f);
    EXPECT_FALSE(Bgm(1).IsPlaying());
    EXPECT_EQ(Device().CallsOf(Kind::Play).size(), 2u) << "A was not started again";
}

TEST_F(SoundManagerTest, WhilePausedNothingPlaysOrStopsAndResumeGoesOnWithTheFadesWhereTheyStood) {
    manager_->PlayBGMWithFade(MusicClip("A"), 1.0f, 1.0f);
    Step(FramesPerSecond / 2);
    const float halfway = Bgm(0).Volume();
    manager_->Pause();
    EXPECT_FALSE(Bgm(0).IsPlaying());
    Step(FramesPerSecond);
    EXPECT_EQ(Bgm(0).Volume(), halfway);
    // Requests made during a pause are dropped, not queued: after Resume source 1 is idle and A
    // still climbs to 1, untouched by the 0.1 s stop.
    EXPECT_FALSE(manager_->PlayBGMWithFade(MusicClip("B"), 1.0f, 1.0f));
    manager_->StopBGMWithFade(0.1f);
    manager_->PlayMenuSe("Tap", 1.0f);
    manager_->PlayOneShot(MusicClip("B"), 1.0f);
    EXPECT_TRUE(OneShots().empty());

    manager_->Resume();
    EXPECT_TRUE(Bgm(0).IsPlaying());
    // Half a second of the fade was left at the pause, so one frame short of that the volume must
    // still be under 1.
    Step(FramesPerSecond / 2 - 1);
    EXPECT_LT(Bgm(0).Volume(), 1.0f);
    Step(1);
    EXPECT_FLOAT_EQ(Bgm(0).Volume(), 1.0f);
    EXPECT_FALSE(Bgm(1).IsPlaying());
}

TEST_F(SoundManagerTest, StopFadesEveryPlayingMusicOut) {
    manager_->PlayBGMWithFade(MusicClip("A"), 0.0f, 0.5f);
    manager_->StopBGMWithFade(1.0f);
    Step(FramesPerSecond / 2);
    EXPECT_EQ(Bgm(0).Volume(), 0.0f) << "volume 0.5 falls silent after half the fade";
    Step(1);
    EXPECT_FALSE(Bgm(0).IsPlaying());
    EXPECT_EQ(manager_->GetCurrentAudioSource(), nullptr);
}

TEST_F(SoundManagerTest, EffectsPlayOverEachOtherAtTheirVolumeAndUnknownNamesPlayNothing) {
    manager_->PlayMenuSe("Gold", 0.5f);
    manager_->PlayMenuSe("Gold", 0.5f);
    manager_->PlayMenuSe("Fanfare", 1.0f);
    // A volume of 0 starts nothing, which is why A is missing from the list below.
    manager_->PlayOneShot(MusicClip("A"), 0.0f);
    manager_->PlayOneShot(MusicClip("B"), 0.3f);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Gold", "Gold", "B"}));
    EXPECT_EQ(Device().CallsOf(Kind::PlayOneShot).back().volume, 0.3f);
    EXPECT_TRUE(log_.Contains("Can't find audioClip Fanfare"));

    ProductionBuild production;
    // The earlier lookup already logged this name, so without clearing, the last check would find
    // the old message.
    log_.Clear();
    manager_->PlayMenuSe("Fanfare", 1.0f);
    EXPECT_FALSE(log_.Contains("Fanfare")) << "the log is for development builds";
}

TEST_F(SoundManagerTest, AJingleCallsBackOnceItsLengthHasPassed) {
    manager_->jingleClipList.push_back(MusicClip("A"));
    int calls = 0;
    manager_->PlayJingle("A", [&calls] { ++calls; });
    Step(FramesPerSecond - 1);
    EXPECT_EQ(calls, 0);
    manager_->PauseExeptBGM();
    Step(FramesPerSecond);
    EXPECT_EQ(calls, 0) << "the jingle stands still while paused";
    manager_->ResumeExeptBGM();
    // The frames outside the pause add up to FramesPerSecond + 1; the paused second must not count
    // towards the clip's length.
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, TheMixerGroupsTakeLinearVolumesAsDecibels) {
    AudioMixerManager& mixer = *manager_->GetAudioMixerManager();
    mixer.SetGameSeVolumeByLinear(0);
    EXPECT_EQ(mixer.Mixer().GetFloat("gameSeVolume"), AudioMixerGroupExtention::SilentDecibels);
    // Only the game SE setter was called, yet these two groups read the silent level as well.
    EXPECT_EQ(mixer.Mixer().GetFloat("menuSeVolume"), -96.0f);
    EXPECT_EQ(mixer.Mixer().GetFloat("jingleVolume"), -96.0f);
    mixer.SetBgmVolumeByLinear(1);
    EXPECT_EQ(mixer.Mixer().GetFloat("bgmVolume"), 0.0f);
    mixer.SetMasterVolumeByLinear(0.5f);
    EXPECT_NEAR(mixer.MasterVolumeByLinear(), 0.5f, 1e-6);
    // 20 * log10(0.5) is about -6.02. A linear 0 has no logarithm, hence the fixed silent level
    // above.
    EXPECT_NEAR(*mixer.Mixer().GetFloat("masterVolume"), -6.02f, 0.01f);
    // The silent level must arrive as a gain of exactly 0, not as the tiny 10^(-96/20).
    EXPECT_EQ(Device().GroupGain(mixer.gameSe.Id()), 0.0f);
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItselfAndTheFirstStaysAcrossScenes) {
    World().Scenes().Register("Next", [](engine::World&) {});
    SoundManager& copy = MakeManager();
    // Gives the copy a frame to remove itself; the reference must not be used after this.
    Step();
    EXPECT_EQ(SoundManager::Instance, manager_);
    EXPECT_EQ(World().Find("SoundManager"), &manager_->GetGameObject());
    (void)copy;
    World().LoadScene("Next");
    Step();
    EXPECT_EQ(&SoundManager::GetInstance(), manager_);
    manager_->PlayMenuSe("Tap", 1.0f);
    EXPECT_EQ(OneShots().size(), 1u);
}

// Uses the plain fixture because SoundManagerTest would make a manager before the body runs.
class SilentSoundManagerTest : public SoundFixture {};

TEST_F(SilentSoundManagerTest, BeforeAManagerExistsRequestsGoToASilentOneThatTheRealOneReplaces) {
    SoundManager& silent = SoundManager::GetInstance();
    EXPECT_TRUE(silent.IsSilent());
    silent.PlayMenuSe("Tap", 1.0f);
    EXPECT_FALSE(silent.PlayBGMWithFade(MusicClip("A"), 1.0f, 1.0f));
    silent.StopBGM();
    silent.Pause();
    silent.Resume();
    EXPECT_EQ(silent.GetCurrentAudioSource(), nullptr);
    EXPECT_TRUE(OneShots().empty());

    SoundManager& real = MakeManager();
    EXPECT_EQ(&SoundManager::GetInstance(), &real);
    EXPECT_FALSE(real.IsSilent());
}

} // namespace

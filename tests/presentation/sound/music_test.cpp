/*
 * Follows background music through requests, cross-fades and the release of loads. Each request
 * opens a load of its own, even for music that is already playing, and the open handle count shows
 * which loads are still held. Replaced music fades out quickly, but its load is let go only five
 * seconds after the next one arrives. Times are counted in frames, at FramesPerSecond to the
 * second.
 */
#include "state/config/game_settings.h"
#include "tests/presentation/sound/sound_fixture.h"

namespace {

class MusicTest : public SoundFixture {
protected:
    // With the assets' own volume of 0.5, full volume in these tests is 0.8 × 0.5 = 0.4.
    MusicTest() { GameSettings::SetMusicSoundVolume(0.8f); }

    engine::audio::AudioSource& Bgm(int index) { return *manager_->audioSourceBGMList.at(index); }
    std::size_t OpenLoads() { return content_.Assets().OpenHandles(); }
    // Requests the music and steps until its load has finished.
    void Play(const std::string& name) {
        Music::GetInstance().PlayBGM(name);
        Step(2);
    }
    std::string Current() {
        const auto& current = Music::GetInstance().CurrentMusicMaster();
        return current != nullptr ? current->name : "";
    }

    // Made while the members are set up, so the manager exists before the constructor body sets
    // the volume.
    SoundManager* manager_ = &MakeManager();
};

TEST_F(MusicTest, TheSameMusicAgainKeepsPlayingAndItsExtraLoadIsReleasedAtOnce) {
    Play("A");
    EXPECT_EQ(Bgm(0).Clip()->Name(), "A");
    Step(FramesPerSecond * 2);
    EXPECT_FLOAT_EQ(Bgm(0).Volume(), 0.8f * 0.5f) << "the preference times the asset's volume";
    EXPECT_EQ(OpenLoads(), 1u);

    // This opens a second load of "A", which must be closed again by the time it has finished,
    // without a second start on the device.
    Play("A");
    EXPECT_EQ(OpenLoads(), 1u);
    EXPECT_EQ(Device().CallsOf(Kind::Play).size(), 1u);
    EXPECT_FALSE(Bgm(1).IsPlaying());
}

TEST_F(MusicTest, TheNextMusicFadesInAndThePreviousLoadIsReleasedFiveSecondsLater) {
    Play("A");
    Step(FramesPerSecond * 2);
    Play("B");
    EXPECT_EQ(Current(), "B");
    // 64 × 3 / 10 is 19 whole frames, just under 0.3 s. By then A has dropped by 0.3 / 1.2 = 0.25
    // to about 0.15, and B has risen to a quarter of 0.4, about 0.1; the tolerance covers the
    // rounding.
    Step(FramesPerSecond * 3 / 10);
    EXPECT_TRUE(Bgm(0).IsPlaying());
    EXPECT_NEAR(Bgm(0).Volume(), 0.4f - 0.3f / 1.2f, 0.03f);
    EXPECT_NEAR(Bgm(1).Volume(), 0.4f * 0.3f / 1.2f, 0.03f) << "a quarter of the 1.2 s cross-fade";
    Step(FramesPerSecond);
    EXPECT_FALSE(Bgm(0).IsPlaying());
    EXPECT_FLOAT_EQ(Bgm(1).Volume(), 0.4f);

    // The release timer started with the load's completion, in the first of Play's two frames.
    Step(FramesPerSecond * 5 - 2 - FramesPerSecond * 3 / 10 - FramesPerSecond);
    // The frames since B was requested add up to 2 + 19 + 64 + 235 = 320, five seconds exactly.
    // The timer began one frame in, so A's load lasts one frame more.
    EXPECT_EQ(OpenLoads(), 2u);
    Step(1);
    EXPECT_EQ(OpenLoads(), 1u);
}

TEST_F(MusicTest, MusicThatBecomesCurrentAgainBeforeTheReleaseKeepsItsNewLoad) {
    Play("A");
    Play("B");
    Step(FramesPerSecond);
    Play("A");
    EXPECT_EQ(Current(), "A");
    EXPECT_TRUE(Bgm(0).IsPlaying()) << "the fading A takes its volume back";
    // The first A, B and the second A are all open. The release must go by load and not by name,
    // or it would close the A that is playing.
    EXPECT_EQ(OpenLoads(), 3u);
    Step(FramesPerSecond * 6);
    // The first A and B are released; the A that plays keeps its load.
    EXPECT_EQ(OpenLoads(), 1u);
    ASSERT_NE(Music::GetInstance().CurrentMusicMaster(), nullptr);
    EXPECT_TRUE(Music::GetInstance().CurrentMusicMaster()->asyncOperationHandle->Valid());
}

TEST_F(MusicTest, ARefusedRequestDoesNotBecomeCurrentSoTheSameRequestLaterPlays) {
    Play("A");
    Step(FramesPerSecond * 2);
    Play("B");
    Step(FramesPerSecond * 3 / 10);
    Play("C");
    Play("D");
    // D came while the earlier fades were still running and was refused, so C stays current. The
    // three open loads are A, B and C.
    EXPECT_EQ(Current(), "C");
    EXPECT_EQ(OpenLoads(), 3u) << "the refused load is let go";

    // Two seconds outlast the 1.2 s fades, so D can now be taken. Had the refused request become
    // current, this one would count as a repeat and play nothing.
    Step(FramesPerSecond * 2);
    Play("D");
    EXPECT_EQ(Current(), "D");
    EXPECT_TRUE(std::ranges::any_of(manager_->audioSourceBGMList, [](const auto& source) {
        return source->IsPlaying() && source->Clip()->Name() == "D";
    }));
}

TEST_F(MusicTest, MusicWithoutAClipBecomesCurrentAndThePreviousKeepsPlayingUntilItsRelease) {
    Play("A");
    Play("Silent");
    EXPECT_EQ(Current(), "Silent");
    // Six seconds are past the release, so one load is left, yet A still sounds: its clip does not
    // need the load to stay open.
    Step(FramesPerSecond * 6);
    EXPECT_TRUE(Bgm(0).IsPlaying());
    EXPECT_EQ(OpenLoads(), 1u);
}

TEST_F(MusicTest, MusicThatComesBackAfterItsReleaseFindsItsClipMade) {
    Play("A");
    const engine::audio::ClipPtr first = Bgm(0).Clip();
    Play("B");
    Step(FramesPerSecond * 6);
    ASSERT_EQ(OpenLoads(), 1u) << "A's load is let go";
    Play("A");
    // Any source may take the music, so all of them are searched for the clip kept from the first
    // time.
    EXPECT_TRUE(std::ranges::any_of(manager_->audioSourceBGMList, [&first](const auto& source) {
        return source->IsPlaying() && source->Clip() == first;
    })) << "the same clip, not rendered again";
}

TEST_F(MusicTest, StopFadesTheMusicOutAndKeepsItCurrent) {
    Play("A");
    Step(FramesPerSecond * 2);
    Music::GetInstance().Stop();
    Step(FramesPerSecond);
    EXPECT_FALSE(Bgm(0).IsPlaying());
    // Only the sound stops; the music last asked for is still remembered.
    EXPECT_EQ(Current(), "A");
}

} // namespace

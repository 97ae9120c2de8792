/*
 * Checks the named sound effects and the window of frames in which a select, or a bare request for
 * silence, mutes ordinary sounds. Most named sounds are queued and reach the device on the next
 * step, while Death plays at once. Forced sounds such as Reward pass through an open window and
 * open none themselves. The recorder's list of one-shots shows what was really played.
 */
#include "state/config/game_settings.h"
#include "tests/presentation/sound/sound_fixture.h"

namespace {

class PlayerStatusTest : public SoundFixture {
protected:
    SoundManager* manager_ = &MakeManager();
};

TEST_F(PlayerStatusTest, ASelectPlaysNextFrameAndItsWindowDropsTheTapButNotAForcedSound) {
    GameSettings::SetEffectSoundVolume(0.5f);
    PlayerStatus::PlaySEToSelect();
    EXPECT_TRUE(OneShots().empty());
    EXPECT_TRUE(PlayerStatus::PlayOtherSENow);
    // The sound is already queued when the preference changes, and the volume is read on playing:
    // 0.8 × 0.7 = 0.56, not 0.5 × 0.7 = 0.35.
    GameSettings::SetEffectSoundVolume(0.8f);
    Step();
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Select"}));
    EXPECT_FLOAT_EQ(Device().CallsOf(Kind::PlayOneShot).back().volume, 0.8f * 0.7f)
        << "the preference when it plays";

    // The select's window is still open, so the tap and the close are dropped for good, not
    // delayed; only the reward is heard.
    PlayerStatus::PlaySEToTap();
    PlayerStatus::PlaySEToClose();
    PlayerStatus::PlaySEToReward();
    Step();
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Select", "Reward"}));

    // Two frames have passed since the select, so this makes SuppressFrames - 1 and the window has
    // one frame left.
    Step(PlayerStatus::SuppressFrames - 3);
    EXPECT_TRUE(PlayerStatus::PlayOtherSENow);
    Step();
    EXPECT_FALSE(PlayerStatus::PlayOtherSENow);
    PlayerStatus::PlaySEToTap();
    EXPECT_FALSE(PlayerStatus::PlayOtherSENow) << "the tap opens no window";
    Step();
    EXPECT_EQ(OneShots().back(), "Tap");
}

TEST_F(PlayerStatusTest, TheUiToolkitsSelectAndPressSilenceReachTheNamedSounds) {
    // This opens the window without a sound, through the hooks the fixture registers for the UI
    // toolkit.
    UiSounds::NotUseTapEffect();
    EXPECT_TRUE(PlayerStatus::PlayOtherSENow);
    Step(PlayerStatus::SuppressFrames);
    EXPECT_FALSE(PlayerStatus::PlayOtherSENow);

    UiSounds::PlaySelect();
    PlayerStatus::PlaySEToTap();
    Step();
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Select"})) << "the select's window keeps the tap silent";
}

TEST_F(PlayerStatusTest, DeathPlaysInTheSameFrameAndLeavesTheWindowClosed) {
    PlayerStatus::PlaySEToDeath();
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Death"}));
    EXPECT_FALSE(PlayerStatus::PlayOtherSENow);
    // Unlike Death, Summon waits for the next step, but it leaves the window closed as well.
    PlayerStatus::PlaySEToSummon();
    EXPECT_FALSE(PlayerStatus::PlayOtherSENow) << "forced sounds open no window";
    Step();
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Death", "Summon"}));
}

TEST_F(PlayerStatusTest, AWindowOpenedAgainStaysOpenTenFramesFromTheLastOpening) {
    PlayerStatus::NotUseTapEffect();
    Step(5);
    PlayerStatus::NotUseTapEffect();
    // The first window would have ended during these steps. It is still open because the second
    // opening starts the count again, and that end comes one frame later.
    Step(PlayerStatus::SuppressFrames - 1);
    EXPECT_TRUE(PlayerStatus::PlayOtherSENow);
    // Asked for inside the window, this select is dropped, and it must not lengthen the window
    // either.
    PlayerStatus::PlaySEToSelect();
    Step();
    EXPECT_FALSE(PlayerStatus::PlayOtherSENow);
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(PlayerStatusTest, EveryNamedSoundReachesTheManagerAtItsVolume) {
    const struct {
        void (*play)();
        const char* name;
        float volume;
    } cases[] = {
        {PlayerStatus::PlaySEToTap, "Tap", 0.5f},
        {PlayerStatus::PlaySEToSelect, "Select", 0.7f},
        {PlayerStatus::PlaySEToClose, "Close", 0.9f},
        {PlayerStatus::PlaySEToShowDialog, "ShowDialog", 0.9f},
        {PlayerStatus::PlaySEToCancel, "Cancel", 1.0f},
        {PlayerStatus::PlaySEToShowNotification, "ShowNotification", 1.0f},
        {PlayerStatus::PlaySEToSell, "Sell", 1.0f},
        {PlayerStatus::PlaySEToReward, "Reward", 1.0f},
        {PlayerStatus::PlaySEToRecovery, "Recovery", 1.0f},
        {PlayerStatus::PlaySEToDeath, "Death", 1.0f},
        {PlayerStatus::PlaySEToSummon, "Summon", 1.0f},
        {PlayerStatus::PlaySEToPrayer, "Prayer", 1.0f},
        {PlayerStatus::PlaySEToGold, "Gold", 1.0f},
    };
    for (const auto& test : cases) {
        // The recorder keeps every call, so it is cleared to leave only this case's sound in the
        // list.
        Device().ClearCalls();
        test.play();
        // A full window is stepped so that one opened by this sound has closed before the next
        // case, which could otherwise be muted.
        Step(PlayerStatus::SuppressFrames);
        ASSERT_EQ(OneShots(), (std::vector<std::string>{test.name}));
        // No preference is set in this test, so the expected values are the sounds' own volumes at
        // full preference.
        EXPECT_FLOAT_EQ(Device().CallsOf(Kind::PlayOneShot).back().volume, test.volume) << test.name;
    }
}

TEST_F(PlayerStatusTest, ABattleEffectPlaysOnceAtItsAssetsOwnVolume) {
    content_.WriteRecord("Sounds/SE/Battle/Bow", {{"type", "sound"}, {"layers", {{{"duration", 0.1}}}}});
    // The record is written after the fixture's own build, so the content is built again before
    // the sound is asked for.
    content_.Rebuild();
    MusicMaster bow;
    bow.clip.address = "Sounds/SE/Battle/Bow";
    bow.volume = 0.4f;
    sounds_.PlayOneShot(bow);
    // No step is needed here: the effect goes straight to the sound service, and the clip is named
    // by the last part of its address.
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Bow"}));
    EXPECT_FLOAT_EQ(Device().CallsOf(Kind::PlayOneShot).back().volume, 0.4f);
}

} // namespace

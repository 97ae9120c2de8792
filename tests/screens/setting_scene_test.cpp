/*
 * Opens the settings screen in a test world, works its rows with pointer input and checks what the
 * player sees and what is kept. A test sets up the saved game and the preferences, calls Open(),
 * taps or slides in a row, then reads the preferences, the dialogs or the recorded links and
 * copies. Conditions that decide which rows exist must be set before Open(). Loops pair Open()
 * with Leave(), because the saved game and the preferences are shared and outlast one screen.
 * SettingSoundTest adds a sound manager for the two volume rows.
 */
#include "engine/audio/audio_source.h"
#include "engine/lifetime.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "online/signin/fire_base_settings.h"
#include "presentation/dialog/input_dialog.h"
#include "presentation/dialog/select_message_dialog.h"
#include "presentation/dialog/select_message_list.h"
#include "presentation/monster/badge_parts.h"
#include "presentation/sound/music.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/sound/sound_setup.h"
#include "presentation/talk/talk_dialog.h"
#include "screens/setting/ad_settings_cell_view.h"
#include "screens/setting/backup_settings_cell_view.h"
#include "screens/setting/chat_name_settings_cell_view.h"
#include "screens/setting/contact_us_settings_cell_view.h"
#include "screens/setting/help_settings_cell_view.h"
#include "screens/setting/other_android_game_settings_cell_view.h"
#include "screens/setting/review_settings_cell_view.h"
#include "screens/setting/volume_settings_cell_view.h"
#include "state/config/game_settings.h"
#include "state/config/player_prefs_keys.h"
#include "state/persist/player_prefs_ex.h"
#include "state/rules/chat_name.h"
#include "state/startup/scene_watcher.h"
#include "tests/screens/setting_fixture.h"
#include "tests/state/build_mode.h"
#include "tests/support/recording_audio.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The preference store takes strings, so the tests build their keys from the enum here instead of
// spelling them out.
std::string Key(PlayerPrefsKeys key) {
    return std::string(ToString(key));
}

// A fresh GameData gives a player still in the tutorial, while data_ has passed it. The chat name
// row needs a name, and the backup row needs a name as well as sign-in, so being online alone adds
// nothing. Row numbers run on without gaps: rows below an inserted one move down by one. Heights
// follow the rows: the chat name row adds 120 (1780 to 1900) and the backup row another 220
// (2120).
TEST_F(SettingSceneTest, TheRowsFollowWhatThePlayerHasReached) {
    struct Case {
        const char* player;
        bool named;
        bool online;
        bool tutorial;
        std::vector<std::string> rows;
        float height;
    };
    const std::vector<std::string> first{"BGMSettingsCellView 0", "SoundEffectSettingsCellView 1",
                                         "HelpSettingsCellView 2", "AdSettingsCellView 3",
                                         "ReviewSettingsCellView 4"};
    // Works on a copy of the five leading rows, so each case starts from the same list.
    const auto with = [&first](std::vector<std::string> rest) {
        std::vector<std::string> rows = first;
        rows.insert(rows.end(), rest.begin(), rest.end());
        return rows;
    };
    for (const Case& c : {
             Case{"new, not yet signed in", false, false, true,
                  with({"OtherAndroidGameSettingsCellView 5", "ContactUSSettingsCellView 6",
                        "CreditSettingsCellView 7"}),
                  1780},
             Case{"signed in, still in the tutorial", false, true, true,
                  with({"OtherAndroidGameSettingsCellView 5", "ContactUSSettingsCellView 6",
                        "CreditSettingsCellView 7"}),
                  1780},
             Case{"named, offline", true, false, false,
                  with({"ChatNameSettingsCellView 5", "OtherAndroidGameSettingsCellView 6",
                        "ContactUSSettingsCellView 7", "CreditSettingsCellView 8"}),
                  1900},
             Case{"named and signed in", true, true, false,
                  with({"ChatNameSettingsCellView 5", "BackupSettingsCellView 6",
                        "OtherAndroidGameSettingsCellView 7", "ContactUSSettingsCellView 8",
                        "CreditSettingsCellView 9"}),
                  2120},
         }) {
        // The game must be swapped before the name is written, because the name goes into
        // whichever game is current. The last case is not a tutorial one, so data_ is back in
        // place when the loop ends.
        DataCenter::data = c.tutorial ? std::make_shared<GameData>() : data_;
        DataCenter::data->castle.name = c.named ? std::optional<std::string>("Tarou") : std::nullopt;
        FireBaseSettings::Enable = c.online;
        Open();
        EXPECT_EQ(RowNames(), c.rows) << c.player;
        EXPECT_FLOAT_EQ(Scene().scroller->content->sizeDelta.y, c.height) << c.player;
        EXPECT_FLOAT_EQ(Scene().scroller->content->anchoredPosition.y, 0) << c.player << ": from the top";
        // Closing the screen makes the next case build its rows anew instead of meeting those of
        // the case before.
        Leave();
    }
}

// The screen over the sound manager, playing a one-second music loop at its own volume of 0.5.
class SettingSoundTest : public SettingSceneTest {
protected:
    // The base set-up runs first because the world and content_ come from it. At 240 beats a
    // minute a beat lasts 0.25 s, so a bar of four lasts one second. Home and Next share clip and
    // volume, so a difference in loudness between them does not come from the assets. The static
    // sound state is reset before the manager is made, so nothing carries over from an earlier
    // test.
    void SetUp() override {
        SettingSceneTest::SetUp();
        content_.WriteRecord("Sounds/BGM/Home", {{"type", "score"},
                                                 {"tempo", 240},
                                                 {"bars", 1},
                                                 {"instruments", {{"lead", nlohmann::json::object()}}},
                                                 {"tracks", {{{"instrument", "lead"}, {"notes", "C4:4"}}}}});
        for (const char* name : {"Home", "Next"}) {
            content_.WriteRecord(std::string("Assets/Model/BGM/") + name + ".asset",
                                 {{"clip", "Sounds/BGM/Home"}, {"volume", 0.5}});
        }
        Music::Reset();
        SoundManager::Reset();
        manager_ = &presentation::CreateSoundManager(World());
    }
    // The sources go before the recorder they play on.
    void TearDown() override {
        // One frame is stepped after the destruction, while the world still stands. The static
        // state is reset after that, and the base fixture goes last.
        World().Destroy(manager_->GetGameObject());
        Step();
        Music::Reset();
        SoundManager::Reset();
        SettingSceneTest::TearDown();
    }
    engine::audio::AudioSource* Playing() { return manager_->GetCurrentAudioSource(); }
    // Presses the slider in its middle, drags to a fraction of its width and lets go there.
    void Slide(engine::ui::Slider& slider, float along) {
        // Positions are fractions of the slider's width from its left edge and may lie outside it.
        // With x = 100 and a width of 200, 0.5 is 200, 0.25 is 150 and -1 is -100, a whole width
        // to the left. A frame runs after each of press, move and release, so that the slider
        // meets them one at a time.
        const engine::Rect area = engine::ui::ScreenRectOf(slider.GetGameObject()).value_or(engine::Rect{});
        const auto at = [&area](float x) {
            return engine::Vector2{area.x + area.width * x, area.y + area.height / 2};
        };
        engine::Input& input = World().GetInput();
        input.PressPointer(at(0.5f));
        Step();
        input.MovePointer(at(along));
        Step();
        input.ReleasePointer(at(along));
        Step();
    }

    // Built with the fixture before SetUp() and destroyed after TearDown(), so it outlives the
    // manager.
    support::RecordingAudio audio_;
    SoundManager* manager_ = nullptr;
};

// The expected loudness is the preference times the music's own 0.5: 0.8 gives 0.4 and 0.25 gives
// 0.125. The tolerance on the loudness is 0.005, half of that on the preference, because the
// factor 0.5 halves the slider's error too. Playing() is asked again for each check, as a change
// of music may change the current source.
TEST_F(SettingSoundTest, TheMusicSliderMovesThePlayingMusicAtItsOwnVolumeAndKeepsThePreference) {
    GameSettings::SetMusicSoundVolume(0.8f);
    Music::GetInstance().PlayBGM(std::string("Home"));
    StepSeconds(2);
    ASSERT_NE(Playing(), nullptr);
    ASSERT_FLOAT_EQ(Playing()->Volume(), 0.8f * 0.5f);
    Open();
    auto& row = *Row<BGMSettingsCellView>();
    EXPECT_FLOAT_EQ(row.musicVolumeSlider->Value(), 0.8f);
    EXPECT_EQ(row.iconImage->sprite, row.onSprite);

    Slide(*row.musicVolumeSlider, 0.25f);
    EXPECT_NEAR(GameSettings::MusicSoundVolume(), 0.25f, 0.01f);
    EXPECT_NEAR(Playing()->Volume(), 0.25f * 0.5f, 0.005f) << "the slider times the music's own volume";

    // The next music starts where the slider left the last one: no jump.
    Music::GetInstance().PlayBGM(std::string("Next"));
    StepSeconds(2);
    EXPECT_NEAR(Playing()->Volume(), 0.25f * 0.5f, 0.005f);

    // Dragging past the left end must stop at exactly 0, so equality is checked here, where a drag
    // inside the slider is allowed an error of 0.01.
    Slide(*row.musicVolumeSlider, -1);
    EXPECT_EQ(GameSettings::MusicSoundVolume(), 0);
    EXPECT_EQ(Playing()->Volume(), 0) << "silent at once";
    EXPECT_EQ(row.iconImage->sprite, row.offSprite);
}

TEST_F(SettingSoundTest, TheEffectSliderKeepsThePreferenceAndLeavesTheMusic) {
    Music::GetInstance().PlayBGM(std::string("Home"));
    StepSeconds(2);
    // The loudness is noted before the effect slider moves and compared exactly afterwards, so
    // even a tiny influence on the music would show.
    const float music = Playing()->Volume();
    Open();
    // This row's slider is also called musicVolumeSlider, though it sets the effect volume.
    auto& row = *Row<SoundEffectSettingsCellView>();
    EXPECT_FLOAT_EQ(row.musicVolumeSlider->Value(), 1.0f) << "the default";
    Slide(*row.musicVolumeSlider, 0.5f);
    EXPECT_NEAR(GameSettings::EffectSoundVolume(), 0.5f, 0.01f);
    EXPECT_EQ(row.iconImage->sprite, row.onSprite);
    EXPECT_EQ(Playing()->Volume(), music);
    Slide(*row.musicVolumeSlider, 0);
    EXPECT_EQ(GameSettings::EffectSoundVolume(), 0);
    EXPECT_EQ(row.iconImage->sprite, row.offSprite);
}

// The banner counts as on while no AdHideTime is stored. Switching it off stores the present
// moment in local time and sends the observer nothing; switching it on deletes the key and sends
// false. The offset of nine hours sets local time apart from UTC, so a stamp taken in the wrong
// zone would fail the comparison of instants.
TEST_F(SettingSceneTest, TheBannerSwitchKeepsTheLocalTimeWhenOffAndTellsTheDriverWhenOn) {
    std::vector<bool> told;
    // Declared after told, so it is destroyed first and its subscription ends before the vector
    // that the callback writes to is gone.
    const engine::Lifetime listening;
    SceneWatcher::AdHideObserver.Subscribe(listening.View(),
                                           [&told](const bool& hide) { told.push_back(hide); });
    clock_.offsetSeconds = 9 * 3600;
    Open();
    auto& row = *Row<AdSettingsCellView>();
    EXPECT_EQ(row.slider->Value(), 1) << "no hide time: the banner is on";

    TapIn<AdSettingsCellView>("Panel/Switch");
    TapIn<AdSettingsCellView>("Panel/Switch");
    const std::optional<engine::DateTime> stored =
        PlayerPrefsEx::GetDateTime(Key(PlayerPrefsKeys::AdHideTime));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->kind, engine::DateTimeKind::Local);
    EXPECT_EQ(engine::CompareInstants(*stored, clock_.now), std::strong_ordering::equal);
    EXPECT_EQ(row.slider->Value(), 0) << "the second tap came within 100 ms";
    EXPECT_THAT(told, IsEmpty());

    // 0.125 s clears the 100 ms in which a repeated tap is dropped, so this third tap is the one
    // that switches the banner back on.
    StepSeconds(0.125);
    TapIn<AdSettingsCellView>("Panel/Switch");
    EXPECT_FALSE(PlayerPrefsEx::GetDateTime(Key(PlayerPrefsKeys::AdHideTime)));
    EXPECT_EQ(row.slider->Value(), 1);
    EXPECT_THAT(told, ElementsAre(false)) << "the driver may show the banner at once";

    Leave();
    Open();
    EXPECT_EQ(Row<AdSettingsCellView>()->slider->Value(), 1);
}

TEST_F(SettingSceneTest, TheHelpListHoldsTheSeenTalksLatestFirstUntilTheRowGoes) {
    // A title of one character in English is left out.
    content_.WriteRecord(
        "Assets/Model/Helps/1/Snake.asset",
        {{"LCName", {{{"language", "English"}, {"title", "S"}}}}, {"flows", nlohmann::json::array()}});
    // Four help talks are marked as seen and the one with the short title drops out, which leaves
    // three titles and three handles above the count taken before Open(). Titles and talks share
    // one order, so choosing entry 0 of the list must play talks[0].
    data_->helpBit = HelpBit::FirstBattle | HelpBit::Snake | HelpBit::Production | HelpBit::MonsterDetail;
    const std::size_t before = content_.Assets().OpenHandles();
    Open();
    auto& row = *Row<HelpSettingsCellView>();
    EXPECT_THAT(row.talkTitles, ElementsAre("Monster Details", "Production", "Your First Battle"));
    EXPECT_TRUE(row.button->Enabled());
    EXPECT_EQ(content_.Assets().OpenHandles(), before + 3) << "the short title's talk is let go at once";

    TapIn<HelpSettingsCellView>("Panel/Button");
    EXPECT_THAT(Shown(), ElementsAre("choice:Pick a help talk to replay"));
    ui_.Newest<SelectMessageDialog>()->selectList->TapButtonDelegate(0);
    Settle();
    ASSERT_NE(TalkDialog::Showing(World()), nullptr);
    EXPECT_EQ(TalkDialog::Showing(World())->talks, row.talks[0]);

    CloseDialogs();
    Leave();
    // The handles are counted a few frames after the screen has gone, so that the row has had time
    // to release its talks.
    Step(3);
    EXPECT_EQ(content_.Assets().OpenHandles(), before);
}

TEST_F(SettingSceneTest, TheHelpListIsEmptyBeforeAnyHelpAndLoadsLeftBehindAreLetGo) {
    data_->helpBit = HelpBit::None;
    Open();
    EXPECT_THAT(Row<HelpSettingsCellView>()->talkTitles, IsEmpty());
    Leave();

    data_->helpBit = HelpBit::FirstBattle | HelpBit::Production;
    const std::size_t before = content_.Assets().OpenHandles();
    // Instantiated directly and given just two frames, so the row is caught while its button is
    // still off. Leaving now abandons loads that are under way: five frames later the count must
    // be back where it began, or a handle has leaked.
    screen_ = engine::templates::InstantiateAddress(World(), "Prefabs/Scenes/SettingScene");
    Step(2);
    ASSERT_FALSE(Row<HelpSettingsCellView>()->button->Enabled()) << "off while the talks load";
    Leave();
    Step(5);
    EXPECT_EQ(content_.Assets().OpenHandles(), before) << "the row left before its talks came";
}

// A badge shows for a player past the tutorial who has been neither rewarded nor stamped. A tap
// asks for the page in all four cases, but a stamp needs the page to open and no earlier reward.
// The tutorial hides the badge without stopping the stamp.
TEST_F(SettingSceneTest, TheReviewIsStampedOnceAndOnlyWhenItsPageOpened) {
    struct Case {
        const char* what;
        bool tutorial;
        bool rewarded;
        bool opens;
        bool badgeBefore;
        bool stamped;
    };
    for (const Case& c : {
             Case{"the page opens", false, false, true, true, true},
             Case{"the page fails to open", false, false, false, true, false},
             Case{"already rewarded", false, true, true, false, false},
             Case{"in the tutorial", true, false, true, false, true},
         }) {
        // Preferences outlast the screen, so the last case's stamp is removed and the reward flag
        // is written even when false; otherwise one case would decide the next.
        engine::GetPreferences().DeleteKey(Key(PlayerPrefsKeys::ReviewWriteDate));
        PlayerPrefsEx::SetBool(Key(PlayerPrefsKeys::ReviewWriteFlg), c.rewarded);
        DataCenter::data = c.tutorial ? std::make_shared<GameData>() : data_;
        links_.opens = c.opens;
        links_.asked.clear();
        Open();
        auto& row = *Row<ReviewSettingsCellView>();
        const auto badged = [&row] {
            return BadgeParts::FindBadgeParts(row.button->GetGameObject()) != nullptr;
        };
        EXPECT_EQ(badged(), c.badgeBefore) << c.what;

        TapIn<ReviewSettingsCellView>("Panel/Button");
        EXPECT_THAT(links_.asked, ElementsAre(Settings::ReviewUrl())) << c.what;
        const std::optional<engine::DateTime> stamp =
            PlayerPrefsEx::GetDateTime(Key(PlayerPrefsKeys::ReviewWriteDate));
        EXPECT_EQ(stamp.has_value(), c.stamped) << c.what;
        if (stamp) {
            EXPECT_EQ(*stamp, engine::ToUtc(clock_.now)) << c.what;
        }
        // A badge is left only if it was there before and no stamp was made: it stays after a
        // failed opening and goes after a stamped one.
        EXPECT_EQ(badged(), c.badgeBefore && !c.stamped) << c.what;
        Leave();
        DataCenter::data = data_;
    }
}

// The checks at 11 and 13 hours lie on either side of the limit, in one zone ahead of UTC and one
// behind. Were local time mixed with UTC, the wait would be wrong by the offset: 11 h would read
// as 20 h at +9 and be let through, and 13 h would read as 8 h at -5 and be refused.
TEST_F(SettingSceneTest, TheChatNameWaitsTwelveHoursInEveryTimeZone) {
    const ProductionBuild production;
    for (const int zoneHours : {9, -5}) {
        clock_.offsetSeconds = zoneHours * 3600;
        data_->castle.name = "Tarou";
        ChatName::Set(*data_, "Tarou");
        EXPECT_EQ(data_->inputChatNameTime.kind, engine::DateTimeKind::Utc);
        Open();
        const std::string cannot = "You can change your chat name 12 hours after you last set it.";

        Advance(11 * 3600);
        TapIn<ChatNameSettingsCellView>("Panel/Button");
        EXPECT_THAT(Shown(), ElementsAre("alert:" + cannot)) << "UTC" << zoneHours << ", 11 h on";
        EXPECT_THAT(ui_.Open<InputDialog>(), IsEmpty());
        CloseDialogs();
        Shown().clear();
        AfterThrottle();

        // Comes on top of the 11 hours already passed, which makes 13 since the name was set.
        Advance(2 * 3600);
        TapIn<ChatNameSettingsCellView>("Panel/Button");
        InputDialog* input = ui_.Newest<InputDialog>();
        ASSERT_NE(input, nullptr) << "UTC" << zoneHours << ", 13 h on";
        EXPECT_EQ(input->inputText->placeholder->GetText(), "Tarou");
        EXPECT_EQ(input->messageText->GetText(), "Enter your new chat name (2 to 20 characters).");
        CloseDialogs();
        Leave();
    }
}

TEST_F(SettingSceneTest, ANameIsKeptAsTypedTrimmedAndStampedAndUnprintableOnesAreRefused) {
    data_->castle.name = "Tarou";
    Open();
    auto& row = *Row<ChatNameSettingsCellView>();
    EXPECT_EQ(row.text->GetText(), "Chat name\nTarou");
    // Each name as if the last one were set long ago.
    const auto enter = [this](const std::string& typed) {
        data_->inputChatNameTime = engine::DateTime{};
        TapIn<ChatNameSettingsCellView>("Panel/Button");
        InputDialog* input = ui_.Newest<InputDialog>();
        // A failed ASSERT returns from this lambda, not from the test, and compiles only because
        // the lambda returns void.
        ASSERT_NE(input, nullptr) << typed;
        input->inputText->SetText(typed);
        input->FinishInput();
        Settle();
        AfterThrottle();
    };
    // Moves the clock on from the moment the screen opened, so a stamp taken at that moment would
    // not match clock_.now below.
    Advance(60);
    enter("  <color=red>Bo  ");
    EXPECT_EQ(data_->castle.name, "<color=red>Bo");
    EXPECT_EQ(row.text->GetText(), "Chat name\n<color=red>Bo");
    EXPECT_FALSE(row.text->supportRichText) << "the tags show as typed";
    EXPECT_EQ(data_->inputChatNameTime, engine::ToUtc(clock_.now)) << "stamped with the trusted time";

    // The second literal is split before its last b because a hex escape swallows as many hex
    // digits as follow, and b is one: unsplit, it would be read as part of the escape.
    for (const std::string refused : {"Bo\tb", "Bo\xE2\x80\xAE"
                                               "b"}) {
        Shown().clear();
        enter(refused);
        EXPECT_EQ(data_->castle.name, "<color=red>Bo") << refused;
        EXPECT_THAT(Shown(), ElementsAre("alert:That name cannot be used. Choose one without line breaks or "
                                         "control characters."))
            << refused;
        CloseDialogs();
    }
    Shown().clear();
    // Trimming leaves one character, which is under the minimum of 2 and is dropped without an
    // alert, unlike the unprintable names above.
    enter("  B  ");
    EXPECT_EQ(data_->castle.name, "<color=red>Bo") << "under 2 units: no name given";
    EXPECT_THAT(Shown(), IsEmpty());
}

// A refused copy must be neither recorded nor announced. The clipboard holds a single entry after
// both taps, so that entry comes from the second one.
TEST_F(SettingSceneTest, CopiedShowsOnlyOnceTheClipboardHasTheUserId) {
    Open();
    EXPECT_EQ(Row<ContactUSSettingsCellView>()->userIdText->GetText(), "player-1");
    clipboard_.accepts = false;
    TapIn<ContactUSSettingsCellView>("Panel/UserIdButton");
    EXPECT_THAT(Shown(), IsEmpty()) << "the clipboard refused it";

    AfterThrottle();
    clipboard_.accepts = true;
    TapIn<ContactUSSettingsCellView>("Panel/UserIdButton");
    EXPECT_THAT(clipboard_.copied, ElementsAre("player-1"));
    EXPECT_THAT(Shown(), ElementsAre("alert:Copied"));
}

TEST_F(SettingSceneTest, EveryLinkButtonOpensItsPageAndTheBackupButtonsTheirDialogs) {
    // Name and sign-in must both be in place before Open(), or the screen has no backup row for
    // the last two taps. The opened links are compared in the order of the taps.
    data_->castle.name = "Tarou";
    FireBaseSettings::Enable = true;
    Open();
    TapIn<OtherAndroidGameSettingsCellView>("Panel/Tidewright");
    TapIn<OtherAndroidGameSettingsCellView>("Panel/Fernhollow");
    TapIn<OtherAndroidGameSettingsCellView>("Panel/Ashmantle");
    TapIn<ContactUSSettingsCellView>("Panel/ReplayButton");
    TapIn<ContactUSSettingsCellView>("Panel/HomepageButton");
    TapIn<ContactUSSettingsCellView>("Panel/PostButton");
    EXPECT_THAT(links_.opened,
                ElementsAre(Settings::OtherGameUrl("Tidewright"), Settings::OtherGameUrl("Fernhollow"),
                            Settings::OtherGameUrl("Ashmantle"), Settings::ContactReplyUrl(),
                            Settings::HomepageUrl(), Settings::SharePostUrl()));

    TapIn<BackupSettingsCellView>("Panel/BackupButton");
    TapIn<BackupSettingsCellView>("Panel/RestoreButton");
    EXPECT_EQ(backup_.uploadDialogs, 1);
    EXPECT_EQ(backup_.restoreDialogs, 1);
}

} // namespace

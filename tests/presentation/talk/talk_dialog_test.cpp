/*
 * Plays talk scripts through the real dialog and checks portraits, lines, names, skipping,
 * callbacks and the release of loaded assets. Most scripts are built in memory with Flow and
 * Script and opened by Play; others are given by id, which makes the dialog load them itself. The
 * dialog moves through its steps on its own until a line is shown, then waits for a tap. Waits
 * between taps matter, because clicks that come too soon are dropped.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/masters/resource_master.h"
#include "tests/presentation/talk/talk_fixture.h"

namespace {

using Kind = TalksMaster::Kind;
using Side = TalksMaster::ShowCharacter;

TalksMaster::Flow Flow(Kind kind, Side side = Side::None, std::string sprite = {}, std::string nameId = {},
                       const std::string& line = {}) {
    TalksMaster::Flow flow;
    flow.kind = kind;
    flow.showCharacterPosition = side;
    flow.characterSprite = std::move(sprite);
    flow.nameId = std::move(nameId);
    // The same text goes into every entry, so the tests do not depend on which one the dialog
    // picks.
    for (auto& entry : flow.LCTalk) {
        entry.message = line;
    }
    return flow;
}

// A script made here holds no load handle, unlike one that comes from ResourceMaster.
std::shared_ptr<TalksMaster> Script(std::vector<TalksMaster::Flow> flows) {
    auto script = std::make_shared<TalksMaster>();
    script->flows = std::move(flows);
    return script;
}

class TalkDialogTest : public TalkFixture {
protected:
    // Opens the script and steps until its first step has begun.
    TalkDialog& Play(std::shared_ptr<TalksMaster> script) {
        TalkDialog::Show(World(), std::move(script), [this] { ++callbacks_; });
        Step(3);
        EXPECT_NE(Talk(), nullptr);
        return *Talk();
    }
    float X(const engine::Ref<engine::GameObject>& holder) {
        return holder->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x;
    }
    // Looks the dialog up anew on each call, so the talk must still be open.
    std::string Line() { return Talk()->messageBox->GetText(); }
    void TapToAdvance() { Tap(Talk()->tapButton->GetGameObject()); }

    // Counts how often the finish callback ran. Tests expect 0 while a talk is open and exactly 1
    // after it has ended.
    int callbacks_ = 0;
};

TEST_F(TalkDialogTest, APortraitSlidesInTheLordSpeaksWithTheCastlesNameAndSlidesOutAndTheTalkCloses) {
    TalkDialog& talk =
        Play(Script({Flow(Kind::ShowLeftCharacer, Side::None, "Sprites/Talk/Guide"),
                     Flow(Kind::Talk, Side::Left, {}, "Derez", "Welcome back, %Derez%! %Derez%."),
                     Flow(Kind::RemoveLeftCharacter)}));
    const engine::Ref<engine::GameObject> left = talk.leftCharacterObject;
    EXPECT_TRUE(left->ActiveSelf());
    // The portrait travels from x = -700 to x = -180, so just after the start it is a little to
    // the right of -700.
    EXPECT_GT(X(left), -700);
    EXPECT_LT(X(left), -600) << "the slide has just begun";
    EXPECT_EQ(talk.leftCharacterImage->sprite, "Sprites/Talk/Guide");
    EXPECT_EQ(left->GetComponent<engine::ui::RectTransform>()->sizeDelta, (engine::Vector2{320, 400}));
    Seconds(0.5);
    EXPECT_EQ(X(left), -180);
    // The talk step began without a tap once the slide was over. Both %Derez% marks are replaced
    // by the name of the castle in the saved game.
    EXPECT_EQ(Line(), "Welcome back, Aldmoor! Aldmoor.");
    Seconds(0.3);
    EXPECT_TRUE(talk.namePanel->ActiveSelf());
    EXPECT_EQ(talk.nameText->GetText(), "Aldmoor");
    TapToAdvance();
    // talkIndex names the step that comes next: it is 2 while the step at index 1 is on show, and
    // the ignored tap leaves it there.
    EXPECT_EQ(talk.talkIndex, 2) << "a tap within 0.5 s of the line does nothing";
    // The tap button takes one click a second.
    Seconds(1);
    TapToAdvance();
    EXPECT_EQ(talk.talkIndex, 3);
    // Two taps but one sound: the ignored one stayed silent.
    EXPECT_EQ(SoundCount("Tap"), 1);
    Seconds(0.4);
    // The removal slides the portrait back to where it came from and then deactivates it.
    EXPECT_EQ(X(left), -700);
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_EQ(callbacks_, 0) << "the callback waits for the close animation";
    Seconds(0.5);
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(TalkDialogTest, TheSpeakerComesForwardTheOtherDimsAndNarrationDimsBoth) {
    TalkDialog& talk = Play(Script(
        {Flow(Kind::ShowLeftCharacer, Side::None, "Sprites/Talk/Guide"),
         Flow(Kind::ShowRightCharacter, Side::None, "Sprites/Talk/Lord"),
         Flow(Kind::Talk, Side::Left, {}, "Mirel", "One."),
         Flow(Kind::Talk, Side::Right, {}, "Derez", "Two."),
         Flow(Kind::Talk, Side::Right, {}, "Derez", "Three."), Flow(Kind::Talk, Side::None, {}, {}, "Four."),
         Flow(Kind::Talk, Side::Left, {}, "Mirel", "Five."), Flow(Kind::Talk, Side::None, {}, {}, "Six.")}));
    const auto scale = [](const engine::Ref<engine::GameObject>& holder) {
        return holder->GetTransform().localScale.y;
    };
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    const engine::Color white{1, 1, 1, 1};
    // Each line is read for a second: the tap button takes one click a second.
    const auto next = [&](const char* line) {
        TapToAdvance();
        EXPECT_EQ(Line(), line);
        Seconds(1.0);
    };
    Seconds(1.0);
    EXPECT_EQ(Line(), "One.");
    Seconds(0.3);
    EXPECT_EQ(scale(talk.leftCharacterObject), 1);
    // The side that is not speaking shrinks to 0.95 and turns grey, while the speaker keeps full
    // size and white.
    EXPECT_EQ(scale(talk.rightCharacterObject), 0.95f);
    EXPECT_EQ(talk.rightCharacterImage->color, grey);
    Seconds(0.7);
    TapToAdvance();
    EXPECT_EQ(Line(), "Two.");
    EXPECT_NE(scale(talk.rightCharacterObject), 1) << "the change takes 0.3 s";
    Seconds(0.3);
    EXPECT_EQ(scale(talk.rightCharacterObject), 1);
    EXPECT_EQ(talk.rightCharacterImage->color, white);
    EXPECT_EQ(scale(talk.leftCharacterObject), 0.95f);
    EXPECT_EQ(talk.leftCharacterImage->color, grey);
    // Together with the 0.3 s above this makes a full second since the last tap, so the next one
    // is accepted.
    Seconds(0.7);
    next("Three.");
    EXPECT_EQ(scale(talk.rightCharacterObject), 1) << "the same speaker again changes nothing";
    next("Four.");
    EXPECT_EQ(scale(talk.rightCharacterObject), 0.95f) << "narration after the right side dims both";
    EXPECT_EQ(scale(talk.leftCharacterObject), 0.95f);
    EXPECT_EQ(talk.rightCharacterImage->color, grey);
    next("Five.");
    EXPECT_EQ(scale(talk.leftCharacterObject), 1);
    next("Six.");
    EXPECT_EQ(scale(talk.leftCharacterObject), 1) << "narration after the left side changes nothing";
    EXPECT_EQ(scale(talk.rightCharacterObject), 0.95f);
    EXPECT_FALSE(talk.namePanel->ActiveSelf()) << "narration has no name plate";
}

TEST_F(TalkDialogTest, NamesComeFromTheSpeakerNamesAndAnUnknownIdShowsQuestionMarks) {
    TalkDialog& talk = Play(Script({Flow(Kind::Talk, Side::Left, {}, "Mirel", "Hello.")}));
    EXPECT_EQ(talk.GetName("Mirel"), "Mirel");
    // This id stands for the player's castle and gives its saved name. Once that name is reset,
    // the lookup falls back to the ordinary speaker name.
    EXPECT_EQ(talk.GetName("Derez"), "Aldmoor");
    EXPECT_EQ(talk.GetName("Stranger"), "????");
    DataCenter::data->castle.name.reset();
    EXPECT_EQ(talk.GetName("Derez"), "Derez");
}

TEST_F(TalkDialogTest, SkipAsksFirstItsCloseButtonReturnsToTheTalkAndItsOkEndsIt) {
    TalkDialog& talk = Play(Script({Flow(Kind::Talk, Side::Left, {}, "Mirel", "Hello."),
                                    Flow(Kind::Talk, Side::Left, {}, "Mirel", "Again.")}));
    Seconds(0.5);
    Tap(talk.skipButton->GetGameObject());
    ASSERT_NE(Confirmation(), nullptr);
    Seconds(0.5);
    EXPECT_EQ(Confirmation()->messageText->GetText(),
              "Skip this conversation?\nYou can watch it again from the settings.");
    Tap(Confirmation()->closeButton->GetGameObject());
    Seconds(0.5);
    EXPECT_EQ(Confirmation(), nullptr);
    ASSERT_NE(Talk(), nullptr);
    // Closing the question neither ends the talk nor runs its callback.
    EXPECT_EQ(callbacks_, 0);
    Seconds(0.6);
    Tap(Talk()->skipButton->GetGameObject());
    Seconds(0.5);
    Tap(Confirmation()->confirmButton->GetGameObject());
    Seconds(0.6);
    EXPECT_EQ(Talk(), nullptr);
    // Skipping ends the talk through the same callback as reading to the end, and it runs once.
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(TalkDialogTest, AConfirmationThatOutlivesItsTalkDoesNothing) {
    TalkDialog& talk = Play(Script({Flow(Kind::Talk, Side::Left, {}, "Mirel", "Hello.")}));
    Seconds(0.5);
    Tap(talk.skipButton->GetGameObject());
    Seconds(0.6);
    // The last line ends under the confirmation (as a scene change would take the talk away).
    talk.TapNext();
    Seconds(0.6);
    ASSERT_EQ(Talk(), nullptr) << "the talk ended under the confirmation";
    ASSERT_NE(Confirmation(), nullptr);
    Tap(Confirmation()->confirmButton->GetGameObject());
    Seconds(0.6);
    // The callback ran when the talk closed; the late OK must not run it a second time.
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(TalkDialogTest, WhileATalkIsOpenAnotherOpensNothingAndItsCallbackNeverRuns) {
    Play(Script({Flow(Kind::Talk, Side::Left, {}, "Mirel", "Hello.")}));
    int second = 0;
    TalkDialog::Show(World(), "1/FirstBattle", [&second] { ++second; });
    Step(3);
    // One step is the size of the script opened first, so the second request did not replace it.
    EXPECT_EQ(Talk()->talks->flows.size(), 1u);
    Talk()->Close();
    Seconds(1);
    EXPECT_EQ(second, 0);
}

TEST_F(TalkDialogTest, AScriptTheCallerKeepsStaysLoadedAndTheDialogsOwnLoadsAreLetGo) {
    auto load = ResourceMaster::Create<TalksMaster>(TalksMaster::AddressOf("1/FirstBattle"));
    Step(2);
    const std::shared_ptr<TalksMaster> kept = load.Get();
    ASSERT_NE(kept, nullptr);
    // The second replay shows that closing the first one did not unload the caller's script.
    for (int replay = 0; replay < 2; ++replay) {
        Play(kept);
        Talk()->Close();
        Seconds(1);
        EXPECT_TRUE(kept->asyncOperationHandle.has_value()) << "replay " << replay;
        // The one open handle is the caller's own.
        EXPECT_EQ(content_.Assets().OpenHandles(), 1u) << "replay " << replay;
    }
    TalkDialog::Show(World(), "1/FirstBattle");
    Step(3);
    // Opened by id, the dialog takes two handles of its own on top of the caller's one, and
    // closing it brings the count back to 1.
    EXPECT_EQ(content_.Assets().OpenHandles(), 3u);
    Talk()->Close();
    Seconds(1);
    EXPECT_EQ(content_.Assets().OpenHandles(), 1u);
    // The caller loaded this script, so the caller has to release it.
    kept->DestroyAddressableAssets();
}

TEST_F(TalkDialogTest, ADialogGoneWhileItsScriptLoadsLetsWhatArrivesGo) {
    // With a latency of 10 frames the scene changes after 2, while the load is still under way.
    // The 15 frames after that are enough for it to arrive with no dialog left to take it.
    content_.Assets().SetLatencyFrames(TalksMaster::AddressOf("1/FirstBattle"), 10);
    TalkDialog::Show(World(), "1/FirstBattle", [this] { ++callbacks_; });
    Step(2);
    World().LoadScene("Empty");
    Step(15);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
    EXPECT_EQ(callbacks_, 0);
}

TEST_F(TalkDialogTest, AScriptThatCannotLoadWaitsForTheSkipAndThenCallsBack) {
    TalkDialog::Show(World(), "9/NoSuchTalk", [this] { ++callbacks_; });
    Step(4);
    ASSERT_NE(Talk(), nullptr);
    // The dialog stays open with an empty message, and the skip button is the way out used here.
    EXPECT_EQ(Talk()->messageBox->GetText(), "");
    Seconds(0.5);
    Tap(Talk()->skipButton->GetGameObject());
    Seconds(0.5);
    Tap(Confirmation()->confirmButton->GetGameObject());
    Seconds(0.6);
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(callbacks_, 1);
}

TEST(TalksMasterAuthoring, ANewStepFollowsOnFromTheLastOnes) {
    TalksMaster script;
    script.CreateNext();
    // With no earlier step to follow, the first one has no side.
    EXPECT_EQ(script.flows.back().showCharacterPosition, Side::None);
    script.flows.back().kind = Kind::ShowRightCharacter;
    script.CreateNext();
    // After a step that shows the right character, the new step is given that side.
    EXPECT_EQ(script.flows.back().showCharacterPosition, Side::Right);
    script.flows.back().nameId = "Mirel";
    script.CreateNext();
    // After a step with a side, the next takes the opposite one, as in a conversation between two
    // speakers.
    EXPECT_EQ(script.flows.back().showCharacterPosition, Side::Left);
    script.CreateNext();
    EXPECT_EQ(script.flows.back().showCharacterPosition, Side::Right);
    EXPECT_EQ(script.flows.back().nameId, "Mirel") << "the speaker two steps back";
    // The emoji takes two UTF-16 units. A limit of 3 would split the pair, so the whole character
    // is dropped; a limit of 4 has room for it.
    EXPECT_EQ(CutToUtf16Units("ab😀cd", 3), "ab");
    EXPECT_EQ(CutToUtf16Units("ab😀cd", 4), "ab😀");
}

} // namespace

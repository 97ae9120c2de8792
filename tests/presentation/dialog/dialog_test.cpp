/*
 * Checks a dialog's life from request to release: opening by resource name or by address, fade and
 * pop, taps, vetoes, duplicates, failed loads and scene changes. ShowFromResources creates the
 * object within the call and delays the callback by a frame, while Show first waits for a load and
 * holds an asset handle until the dialog is gone. Time moves through Step, Seconds and taps, so
 * the checks between them show on which side of an animation's end something happens. A pointer
 * from Opened must not be followed once the dialog has been removed.
 */
#include "engine/assets.h"
#include "engine/game_object.h"
#include "tests/presentation/dialog/dialog_fixture.h"

#include <gmock/gmock.h>

namespace {

using engine::Vector3;

class DialogTest : public DialogFixture {};

TEST_F(DialogTest, ABuiltInDialogIsNamedAtOnceAndItsCallbackComesOneFrameLater) {
    ProbeDialog* received = nullptr;
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe", false,
                                           [&](ProbeDialog& dialog) { received = &dialog; });
    ProbeDialog* dialog = Opened("Probe");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGameObject().Parent(), &ui_.Canvas());
    EXPECT_EQ(dialog->GetGameObject().Layer(), Dialog::Layer);
    EXPECT_EQ(dialog->backgroundPanel->Name(), Dialog::BackgroundPanelName);
    EXPECT_EQ(SoundCount("ShowDialog"), 1);
    EXPECT_EQ(received, nullptr) << "never in the frame of the request";
    Step();
    EXPECT_EQ(received, dialog);
}

// The checkpoints fall at 0.1, 0.25, 0.3 and 0.35 s after the request. The two animations end
// apart: isShow follows the fade at 0.3 s, while the frame is still settling to scale 1.
TEST_F(DialogTest, TheFramePopsInAndTheBackgroundFadesToItsAlphaThenTheDialogIsShown) {
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe");
    ProbeDialog& dialog = *Opened("Probe");
    // A reference, so each later check reads the current scale.
    const engine::Transform& frame = dialog.framePanel->GetTransform();
    Seconds(0.1);
    EXPECT_GT(frame.localScale.x, 1.1f);
    EXPECT_LT(frame.localScale.x, 2.0f);
    EXPECT_GT(BackgroundAlphaOf(dialog), 0.0f);
    EXPECT_LT(BackgroundAlphaOf(dialog), 0.5f);
    Seconds(0.15);
    EXPECT_FALSE(dialog.isShow);
    Seconds(0.05);
    EXPECT_TRUE(dialog.isShow) << "the fade takes 0.3 s";
    EXPECT_FLOAT_EQ(BackgroundAlphaOf(dialog), 0.5f);
    Seconds(0.05);
    EXPECT_EQ(frame.localScale, (Vector3{1, 1, 1})) << "the pop takes 0.35 s";
}

TEST_F(DialogTest, AStackedDialogFadesTo0Point1UnlessItsAlphaIsAbove0Point7) {
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe");
    Seconds(0.5);
    // The third argument, true, lets a second "Probe" open over the first; with false it would be
    // refused.
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe", true, {});
    Dialog::ShowFromResources<ProbeDialog>(World(), "Dim");
    Seconds(0.5);
    std::vector<float> alphas;
    // Children come in opening order. The main panel is a child too, but has no ProbeDialog and is
    // skipped. The first dialog keeps 0.5, the second drops from 0.5 to 0.1, and 0.8 stays because
    // it is above 0.7.
    for (engine::GameObject* child : ui_.Canvas().Children()) {
        if (auto* dialog = child->GetComponent<ProbeDialog>()) {
            alphas.push_back(BackgroundAlphaOf(*dialog));
        }
    }
    EXPECT_THAT(alphas, ::testing::ElementsAre(0.5f, 0.1f, 0.8f));
}

// A tap counts only if three conditions hold together: the fade-in is over, the point is off the
// frame, and isCloseTapOutFrame is set. Each failing case is tried on the same dialog before the
// one that closes it.
TEST_F(DialogTest, ATapOnTheBackgroundClosesOnlyOnceShownAndATapOnTheFrameNever) {
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe");
    ProbeDialog& dialog = *Opened("Probe");
    Step();
    TapOutside();
    EXPECT_FALSE(dialog.isClosing) << "during the fade-in";
    Seconds(0.3);
    TapAt({0, 0});
    EXPECT_FALSE(dialog.isClosing) << "the frame";
    dialog.isCloseTapOutFrame = false;
    TapOutside();
    EXPECT_FALSE(dialog.isClosing) << "the dialog forbids it";
    dialog.isCloseTapOutFrame = true;
    TapOutside();
    EXPECT_TRUE(dialog.isClosing);
    EXPECT_EQ(SoundCount("Close"), 1);
}

TEST_F(DialogTest, ClosingTwiceClosesOnceAndTheDialogIsGoneAQuarterSecondLater) {
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe");
    ProbeDialog* dialog = Opened("Probe");
    // Still within the 0.3 s fade-in: unlike a background tap, Close works before the dialog is
    // shown.
    Seconds(0.1);
    dialog->Close();
    dialog->Close();
    EXPECT_EQ(dialog->beforeCloses, 2) << "asked even while closing";
    EXPECT_EQ(SoundCount("Close"), 1);
    // At 64 frames per second the 0.25 s close takes 16 frames: 14 frames are 0.22 s, and the next
    // three reach 0.27 s. The probe's own counter is read before that, the static one after it.
    Step(14);
    EXPECT_EQ(dialog->afterCloses, 0);
    EXPECT_NE(Opened("Probe"), nullptr);
    Step(3);
    EXPECT_EQ(Opened("Probe"), nullptr) << "after 0.25 s";
    EXPECT_EQ(ProbeDialog::closedCount, 1);
    EXPECT_EQ(World().Find(Dialog::BackgroundPanelName), nullptr);
}

TEST_F(DialogTest, AVetoKeepsTheDialogAndAForcedSilentCloseSkipsTheVetoAndTheSound) {
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe");
    ProbeDialog* dialog = Opened("Probe");
    dialog->allowClose = false;
    dialog->Close();
    EXPECT_FALSE(dialog->isClosing);
    // The first argument forces the close, the second turns its sound off. BeforeClose is not even
    // asked, so its count stays at 1 from the vetoed attempt, which made no sound either.
    dialog->Close(true, false);
    EXPECT_EQ(dialog->beforeCloses, 1);
    EXPECT_EQ(SoundCount("Close"), 0);
    Seconds(0.25);
    EXPECT_EQ(Opened("Probe"), nullptr);
}

TEST_F(DialogTest, TheCloseButtonClosesSilentlyButWithTheCloseSound) {
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe");
    Seconds(0.4);
    // The centre of the close button. It lies within the 800x600 frame, so the close cannot come
    // from a background tap. The tap's two frames are shorter than the closing animation, so the
    // dialog can still be found.
    TapAt({300, 200});
    ProbeDialog* dialog = Opened("Probe");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isClosing);
    EXPECT_EQ(SoundCount("Close"), 1);
    EXPECT_EQ(SoundCount("Select"), 0) << "the close button is muted";
}

// With no frame to animate, the dialog is shown within the request, and AfterClose runs inside
// Close. The object itself goes by the next step, so afterCloses is read before it.
TEST_F(DialogTest, ADialogWithoutAFrameClosesAtOnce) {
    Dialog::ShowFromResources<ProbeDialog>(World(), "Bare");
    ProbeDialog* dialog = Opened("Bare");
    EXPECT_TRUE(dialog->isShow);
    dialog->Close();
    EXPECT_EQ(dialog->afterCloses, 1);
    Step();
    EXPECT_EQ(Opened("Bare"), nullptr);
}

TEST_F(DialogTest, AnOpenDuplicateIsRefusedButStillSoundsUnlessMuted) {
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe", false, {});
    bool called = false;
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe", false, [&](ProbeDialog&) { called = true; });
    // The last argument mutes the request. Of the three, the first opens and sounds, the second is
    // refused but sounds, and the third does neither, which gives two sounds.
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe", false, {}, nullptr, true);
    Step(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(ui_.Canvas().Children().size(), 2u) << "the main panel and one dialog";
    EXPECT_EQ(SoundCount("ShowDialog"), 2);
}

TEST_F(DialogTest, ByAddressTwoRequestsInFlightOpenOneDialogAndClosingReleasesIt) {
    int calls = 0;
    Dialog::Show<ProbeDialog>(World(), "Main/Probe", false, [&](ProbeDialog&) { ++calls; });
    // Sent while the first load is still running, so there is no open dialog yet to detect; the
    // request in flight has to block it. Its callback is dropped, but its sound is played.
    Dialog::Show<ProbeDialog>(World(), "Main/Probe", false, [&](ProbeDialog&) { ++calls; });
    EXPECT_EQ(Opened("Main/Probe"), nullptr) << "arrives on a later frame";
    Step(3);
    ProbeDialog* dialog = Opened("Main/Probe");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGameObject().Parent(), &ui_.Canvas());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SoundCount("ShowDialog"), 2);
    // Two requests, yet one handle: a refused request must not leave one behind, or the count
    // would not return to 0 after the close.
    EXPECT_EQ(content_.Assets().OpenHandles(), 1u);

    Dialog::Show<ProbeDialog>(World(), "Main/Probe", false, [&](ProbeDialog&) { ++calls; });
    Step(3);
    EXPECT_EQ(calls, 1) << "open already";
    dialog->Close();
    Seconds(0.3);
    EXPECT_EQ(Opened("Main/Probe"), nullptr);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);

    Dialog::Show<ProbeDialog>(World(), "Main/Probe", false, [&](ProbeDialog&) { ++calls; });
    Step(3);
    EXPECT_EQ(calls, 2) << "closed, so it opens again";
}

TEST_F(DialogTest, AReferenceWithoutATemplateIsLoggedAndAFailedLoadOpensNothing) {
    // The error is logged within the call, as no frame passes before the check. FAIL in the
    // callback turns any opening into a test failure.
    Dialog::Show<ProbeDialog>(World(), "Main/Missing", false, [](ProbeDialog&) { FAIL(); });
    EXPECT_THAT(
        log_.Texts(engine::LogLevel::Error),
        ::testing::Contains(::testing::HasSubstr("Main/MissingがAddresstableに設定されていません。")));

    // The address "Main/Probe" stands for this asset path, so the failure hits the load of an
    // existing template and not the lookup.
    content_.Assets().InjectFailure("Assets/Scenes/Dialog/Main/Probe.prefab", true);
    log_.Clear();
    Dialog::Show<ProbeDialog>(World(), "Main/Probe", false, [](ProbeDialog&) { FAIL(); });
    Step(3);
    EXPECT_EQ(Opened("Main/Probe"), nullptr);
    content_.Assets().InjectFailure("Assets/Scenes/Dialog/Main/Probe.prefab", false);
    Dialog::Show<ProbeDialog>(World(), "Main/Probe", false, {});
    Step(3);
    EXPECT_NE(Opened("Main/Probe"), nullptr) << "the failed request is no longer in flight";
}

// Opens the probe from its update, and leaves the scene in the same frame.
class OpenThenLeave final : public engine::Behaviour {
public:
    // Points at a local of the test, and must be set before the first update.
    bool* called = nullptr;

protected:
    void Update() override {
        Dialog::ShowFromResources<ProbeDialog>(GetWorld(), "Probe", false,
                                               [this](ProbeDialog&) { *called = true; });
        // The callback is due a frame after the request, so the scene change comes in between.
        GetWorld().LoadScene("Empty");
        // Keeps a further update from asking for the dialog again.
        SetEnabled(false);
    }
};

TEST_F(DialogTest, ASceneChangeInTheFrameOfTheOpeningTakesTheCallbackWithTheDialog) {
    bool called = false;
    World().CreateObject("Opener").AddComponent<OpenThenLeave>().called = &called;
    Step(3);
    EXPECT_EQ(Opened("Probe"), nullptr);
    EXPECT_FALSE(called);
}

TEST_F(DialogTest, ASceneUnloadedMidAnimationEndsTheDialogWithoutItsAfterCloseAndReleasesIt) {
    Dialog::Show<ProbeDialog>(World(), "Main/Probe", false, {});
    Step(3);
    ProbeDialog* dialog = Opened("Main/Probe");
    ASSERT_NE(dialog, nullptr);
    Step(5);
    dialog->Close();
    // Five of the 16 closing frames, so the scene goes while the close is still running.
    Step(5);
    World().LoadScene("Empty");
    Step();
    EXPECT_EQ(ProbeDialog::closedCount, 0);
    EXPECT_EQ(World().Find("Main/Probe"), nullptr);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
    // Runs past the time both animations would have ended, to show that nothing still acts on the
    // removed dialog.
    Seconds(0.5);
}

TEST_F(DialogTest, ATargetedDialogIsLaidOutOverItsPanelAndMovedUnderTheCanvas) {
    engine::GameObject* panel = World().Find("MainPanel");
    Dialog::ShowFromResources<ProbeDialog>(World(), "Probe", false, {}, panel);
    ProbeDialog* dialog = Opened("Probe");
    EXPECT_EQ(dialog->GetGameObject().Parent(), &ui_.Canvas());
    Step();
    const auto* rect = dialog->GetGameObject().GetComponent<engine::ui::RectTransform>();
    // 1280x1920 less 100 on each side gives 1080x1720. The background is larger than its dialog:
    // 1280 + 2 * 2 = 1284 and 1920 + 2 * 2 = 1924, so it covers the canvas and not just the panel.
    EXPECT_EQ(rect->Size(), (engine::Vector2{1080, 1720})) << "the panel's rect";
    const auto* background = dialog->backgroundPanel->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(background->Size(), (engine::Vector2{1284, 1924})) << "the canvas and 2 units on every side";
}

} // namespace

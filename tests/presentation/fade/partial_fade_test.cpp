/*
 * Checks the spotlight that darkens the canvas around one target and waits for a tap on it. Show
 * loads the overlay's template, so Open steps two frames before it expects the overlay. While it
 * is open, the target and its children use the focus material and the target pulses once; a tap on
 * the target, or on a given tap object, runs the callback and starts the closing fade. The tests
 * follow what has to be given back afterwards: materials, scale and asset handles, even when the
 * target is destroyed on the way.
 */
#include "engine/ui/image.h"
#include "presentation/dialog/dialog.h"
#include "presentation/fade/partial_fade.h"
#include "tests/support/game/game_ui.h"
#include "tests/support/shipped_content.h"
#include "tests/support/ui_builder.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::ui::Image;
using engine::ui::ImageMaterial;

// Screen points with y down. The card covers x 260 to 460 and y 540 to 740. The button's centre is
// 50 below the card's, at y = 690, and it covers y 670 to 710, so OnTarget hits the card and its
// picture but not the button.
constexpr engine::Vector2 OnTarget{360, 640};
constexpr engine::Vector2 OnTapButton{360, 690};
constexpr engine::Vector2 Elsewhere{40, 40};

support::RectSpec Sized(float width, float height) {
    support::RectSpec spec;
    spec.sizeDelta = {width, height};
    return spec;
}

// The game's UI on a 720 x 1280 screen whose main canvas of the same size holds a card in the
// middle, with a picture and a button along its bottom edge; the shipped spotlight template.
class PartialFadeTest : public ::testing::Test {
protected:
    PartialFadeTest() {
        GameObject& canvas = ui_.Canvas();
        card_ = &support::MakeUiObject(world(), canvas, "Card", Sized(200, 200));
        card_->AddComponent<Image>();
        picture_ = &support::MakeUiObject(world(), *card_, "Picture", Sized(160, 160));
        picture_->AddComponent<Image>();
        button_ = &support::MakeUiObject(world(), *card_, "Button",
                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50}, {200, 40}});
        button_->AddComponent<Image>();
        ui_.Step();
    }

    engine::World& world() { return ui_.World(); }
    GameObject* Overlay() { return world().Find(PartialFade::InstanceName); }
    // Needs an open overlay, as neither pointer is checked.
    float OverlayAlpha() { return Overlay()->GetComponent<Image>()->color.a; }
    void Open(GameObject* tapObject = nullptr) {
        PartialFade::Show(
            *card_, [this] { ++taps_; }, tapObject);
        ui_.Step(2);
        // ASSERT_NE returns from the function on failure, so Open has to return void.
        ASSERT_NE(Overlay(), nullptr);
    }

    // Declared before the UI, so the content is still there while the UI is destroyed.
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    support::GameUi ui_{{720, 1280, {720, 1280}, true, false}};
    GameObject* card_ = nullptr;
    GameObject* picture_ = nullptr;
    GameObject* button_ = nullptr;
    int taps_ = 0;
};

TEST_F(PartialFadeTest, TheOverlayFadesInAndTheTargetPulsesOnceAndShowsThroughIt) {
    Open();
    EXPECT_EQ(Overlay()->Parent(), world().Find("MainCanvas"));
    EXPECT_EQ(Overlay()->Layer(), Dialog::Layer);
    // The focus has to reach the children as well as the target, or the picture and the button
    // would not show through.
    for (const GameObject* image : {card_, picture_, button_}) {
        EXPECT_EQ(image->GetComponent<Image>()->material, ImageMaterial::Focus) << image->Name();
    }
    float widest = 1;
    for (int frame = 0; frame < 40; ++frame) {
        // Sampled once a frame, so the peak of the pulse may fall between two samples; hence the
        // tolerance of 0.02 around 1.2. The end value is compared exactly.
        widest = std::max(widest, card_->GetTransform().localScale.x);
        EXPECT_LE(OverlayAlpha(), 0.75f) << frame;
        ui_.Step();
    }
    EXPECT_NEAR(widest, 1.2f, 0.02f);
    EXPECT_EQ(card_->GetTransform().localScale.x, 1) << "the pulse lands exactly on the start scale";
    EXPECT_EQ(OverlayAlpha(), 0.75f);
}

TEST_F(PartialFadeTest, ATapOnTheTargetRunsTheCallbackOnceAndTheCloseGivesTheImagesBack) {
    Open();
    ui_.TapAt(Elsewhere);
    EXPECT_EQ(taps_, 0) << "the dark area does nothing";
    ui_.TapAt(OnTarget);
    EXPECT_EQ(taps_, 1);
    // The overlay is still fading out here, so this tap reaches a spotlight whose callback has
    // already been used up.
    ui_.TapAt(OnTarget);
    ui_.Step(20);
    EXPECT_EQ(taps_, 1) << "a tap during the close fade finds no callback";
    EXPECT_EQ(Overlay(), nullptr);
    for (const GameObject* image : {card_, picture_, button_}) {
        EXPECT_EQ(image->GetComponent<Image>()->material, ImageMaterial::Default) << image->Name();
    }
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(PartialFadeTest, AQuickTapPutsTheTargetBackAtItsScale) {
    // A start scale other than 1 shows that the close restores the scale the target had, and does
    // not simply set 1.
    card_->GetTransform().localScale = {0.9f, 0.9f, 1};
    Open();
    ui_.TapAt(OnTarget);
    EXPECT_EQ(taps_, 1);
    EXPECT_GT(card_->GetTransform().localScale.x, 0.9f) << "tapped mid-pulse";
    // Long enough for the close to finish; the exact comparison then shows that no rest of the
    // interrupted pulse remains.
    ui_.Step(30);
    ASSERT_EQ(Overlay(), nullptr);
    EXPECT_EQ(card_->GetTransform().localScale, (engine::Vector3{0.9f, 0.9f, 1}));
}

TEST_F(PartialFadeTest, WithATapObjectOnlyATapOnThatObjectCounts) {
    Open(button_);
    // The same point that counts as a hit when no tap object is given.
    ui_.TapAt(OnTarget);
    EXPECT_EQ(taps_, 0) << "the card's picture outside the button";
    ui_.TapAt(OnTapButton);
    EXPECT_EQ(taps_, 1);
}

TEST_F(PartialFadeTest, ASecondRequestWhileOneIsOpenOrOnItsWayOpensNothing) {
    int second = 0;
    PartialFade::Show(*card_, [this] { ++taps_; });
    // Comes before the template has arrived, so no overlay exists yet to be found; the request on
    // its way must block it. The third request meets the open overlay instead.
    PartialFade::Show(*card_, [&second] { ++second; });
    ui_.Step(2);
    PartialFade::Show(*card_, [&second] { ++second; });
    ui_.Step(2);
    int overlays = 0;
    for (GameObject* child : world().Find("MainCanvas")->Children()) {
        overlays += child->Name() == PartialFade::InstanceName ? 1 : 0;
    }
    EXPECT_EQ(overlays, 1);
    ui_.TapAt(OnTarget);
    EXPECT_EQ(taps_, 1);
    // Neither refused callback is kept for later: the tap runs the first one alone.
    EXPECT_EQ(second, 0);
}

TEST_F(PartialFadeTest, ATargetGoneBeforeTheTemplateArrivesOpensNothingAndHoldsNothing) {
    PartialFade::Show(*card_, [this] { ++taps_; });
    // No frame has passed since the request, so the load finishes for a target that is gone. The
    // handle must be released although no overlay is opened.
    world().Destroy(*card_);
    ui_.Step(3);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(PartialFadeTest, ATargetDestroyedDuringThePulseOrTheCloseLeavesTheSpotlightSound) {
    Open();
    ui_.Step(5);
    // A child that was given the focus material goes while the pulse is running; the card is still
    // there and still takes the tap.
    world().Destroy(*picture_);
    ui_.Step(40);
    ui_.TapAt(OnTarget);
    EXPECT_EQ(taps_, 1);
    // The tap has started the close, which now has neither a scale nor images of this target to
    // restore, yet must still remove the overlay and release its handle.
    world().Destroy(*card_);
    ui_.Step(30);
    EXPECT_EQ(Overlay(), nullptr) << "the close ends without its target";
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

} // namespace

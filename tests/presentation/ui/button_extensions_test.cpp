/*
 * Checks the click binding that drops repeated clicks, plays the select sound, bounces the button
 * and ends with its owner. Real pointer presses go through the world's input, and the action and
 * the sound each raise a counter in the fixture. At 64 frames a second, times turn into whole
 * frame counts, which lets the bounce be compared step by step.
 */
#include "engine/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_rect.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/ui_sounds.h"
#include "tests/support/frame_pump.h"
#include "tests/support/ui_builder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// Has no behaviour of its own: a binding is tied to its life, so destroying its object ends the
// binding.
class Owner final : public engine::Behaviour {};

// A 100x100 button at the centre of a 640x960 screen; dt = 1/64 s.
class ButtonExtensionsTest : public ::testing::Test {
protected:
    ButtonExtensionsTest()
        : canvas_(support::MakeScreenCanvas(world(), 640, 960)),
          buttonObject_(support::MakeUiObject(
              world(), canvas_, "Ok", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}})),
          button_(buttonObject_.AddComponent<engine::ui::Button>()),
          owner_(world().CreateObject("Screen").AddComponent<Owner>()) {
        buttonObject_.AddComponent<engine::ui::Image>();
        // UiSounds is shared by the whole process and this hook captures the fixture, so the
        // destructor has to reset it before a later test could call into a dead object.
        UiSounds::Instance().playSelect = [this] { ++sounds_; };
        pump_.Step();
    }
    ~ButtonExtensionsTest() override { UiSounds::Instance() = {}; }

    engine::World& world() { return pump_.GetWorld(); }

    // Press and release over the button: two frames.
    void Tap() {
        // The point is the centre of the 640x960 screen, where the button is anchored.
        world().GetInput().PressPointer({320, 480});
        pump_.Step();
        world().GetInput().ReleasePointer({320, 480});
        pump_.Step();
    }
    // Steps until `seconds` have passed since the last tap's release frame.
    void Wait(double seconds) { pump_.Step(static_cast<int>(std::lround(seconds * 64))); }
    float Scale() const { return buttonObject_.GetTransform().localScale.x; }

    support::FramePump pump_;
    GameObject& canvas_;
    GameObject& buttonObject_;
    engine::ui::Button& button_;
    Owner& owner_;
    int sounds_ = 0;
    int actions_ = 0;
};

TEST_F(ButtonExtensionsTest, ClicksInsideTheSecondAfterOneThatPassedAreDropped) {
    ButtonExtensions::OnClickWithNgDouble(button_, owner_, [this] { ++actions_; });
    Tap();
    EXPECT_EQ(actions_, 1);
    EXPECT_EQ(sounds_, 1);
    Wait(0.3);
    Tap();
    EXPECT_EQ(actions_, 1) << "0.3 s after the first";
    EXPECT_EQ(sounds_, 1) << "no bounce nor sound for a dropped click";
    // The third click lands 19 + 2 + 49 + 2 = 72 frames after the first, past the 64 of the
    // window, but only 51 after the dropped one. It passes because a dropped click does not
    // restart the window.
    Wait(1.1 - 0.3 - 2.0 / 64);
    Tap();
    EXPECT_EQ(actions_, 2) << "1.1 s after the first";
    EXPECT_EQ(sounds_, 2);
}

TEST_F(ButtonExtensionsTest, AWindowOfZeroOrLessPassesEveryClickWithNeitherSoundNorBounce) {
    for (const double window : {0.0, -5.0}) {
        actions_ = 0;
        sounds_ = 0;
        // Each pass binds through its own owner and destroys it afterwards. Otherwise the first
        // binding would still count clicks in the second pass, giving 4 instead of 2.
        GameObject& other = world().CreateObject("Other");
        auto& owner = other.AddComponent<Owner>();
        ButtonExtensions::OnClickWithNgDouble(button_, owner, window, [this] { ++actions_; });
        Tap();
        Tap();
        EXPECT_EQ(actions_, 2) << window;
        EXPECT_EQ(sounds_, 0) << window;
        EXPECT_EQ(Scale(), 1) << window << ": no bounce";
        world().Destroy(other);
        pump_.Step();
    }
}

TEST_F(ButtonExtensionsTest, AMutedButtonBouncesSilentlyAndTheBindingEndsWithItsOwner) {
    ButtonExtensions::OnClickWithNgDouble(
        button_, owner_, [this] { ++actions_; }, true);
    Tap();
    EXPECT_EQ(sounds_, 0);
    EXPECT_GT(Scale(), 1) << "bouncing";
    world().Destroy(owner_.GetGameObject());
    // Two seconds is longer than the window, so the click below cannot be missing merely because
    // it came too soon.
    Wait(2);
    Tap();
    EXPECT_EQ(actions_, 1) << "no click reaches the action once the owner is gone";
}

TEST_F(ButtonExtensionsTest, TheBounceGrowsShrinksAndSettlesInHalfASecond) {
    ButtonExtensions::OnClickWithNgDouble(button_, owner_, [] {});
    world().GetInput().PressPointer({320, 480});
    pump_.Step();
    world().GetInput().ReleasePointer({320, 480});
    pump_.Step(); // the click: the bounce's first step
    // Per step the scale gains 0.1/16 = 0.00625, then loses 0.15/9.6 = 0.015625, then gains
    // 0.05/6.4 = 0.0078125. The stages last 0.25, 0.15 and 0.1 s. Frame 15 is thus 1.1 - 0.015625
    // = 1.084375.
    struct Point {
        int frame;
        float scale;
    };
    // 16 steps up to 1.1, 10 down to 0.95, 7 back to 1; a stage that ends hands its step to the
    // next, which sets its start and takes its first step there.
    const Point timeline[] = {{0, 1.00625f},    {14, 1.09375f},  {15, 1.084375f}, {23, 0.959375f},
                              {24, 0.9578125f}, {29, 0.996875f}, {30, 1.0f}};
    int frame = 0;
    for (const Point& point : timeline) {
        // Steps only the difference to the last point. For the first point that is 0, so it reads
        // the state the click itself left.
        pump_.Step(point.frame - frame);
        frame = point.frame;
        EXPECT_NEAR(Scale(), point.scale, 1e-5) << "frame " << point.frame;
    }
    pump_.Step(10);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(ButtonExtensionsTest, DeactivatingTheBounceTargetEarlySkipsTheLaterStages) {
    GameObject& icon = support::MakeUiObject(world(), buttonObject_, "Icon");
    // The last argument makes the icon bounce in place of the button.
    ButtonExtensions::OnClickWithNgDouble(
        button_, owner_, [] {}, false, &icon);
    Tap();
    pump_.Step(5);
    icon.SetActive(false);
    // The icon was still growing here, and it must keep this scale: neither the rest of this stage
    // nor the later ones may touch it.
    const float stopped = icon.GetTransform().localScale.x;
    Wait(1);
    EXPECT_EQ(icon.GetTransform().localScale.x, stopped);
    EXPECT_EQ(Scale(), 1) << "the button itself never bounced";
}

TEST_F(ButtonExtensionsTest, SetEnabledDimsTheButtonAndItStopsTakingClicks) {
    ButtonExtensions::OnClickWithNgDouble(button_, owner_, [this] { ++actions_; });
    ButtonExtensions::SetEnabled(button_, false);
    EXPECT_EQ(buttonObject_.GetComponent<engine::ui::Image>()->color.a, 0.5f);
    Tap();
    EXPECT_EQ(actions_, 0);
    ButtonExtensions::SetEnabled(button_, true);
    // Passes without a wait, because the tap on the disabled button never reached the binding and
    // so opened no window.
    Tap();
    EXPECT_EQ(actions_, 1);
}

} // namespace

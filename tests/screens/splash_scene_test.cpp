/*
 * Steps the splash screen through time and checks the logo's alpha during fade-in, hold and
 * fade-out, then the single move to the title scene.
 */
#include "screens/splash/splash_scene.h"
#include "tests/screens/screen_fixture.h"

#include <gmock/gmock.h>

namespace {

class SplashSceneTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logo_ = &Ui("Logo").AddComponent<engine::ui::Image>();
        World().CreateObject("Splash").AddComponent<SplashScene>().titleImage = logo_;
    }
    engine::ui::Image* logo_ = nullptr;
};

TEST_F(SplashSceneTest, TheLogoFadesInHoldsAndFadesOutThenTheTitleFadesIn) {
    Step();
    EXPECT_EQ(World().TargetFrameRate(), 30);
    EXPECT_NEAR(logo_->color.a, 1.0f / 64 / 0.4f, 1e-4f) << "the first frame's step";
    StepSeconds(0.2);
    EXPECT_NEAR(logo_->color.a, 0.5f, 0.03f) << "half way through the 0.4 s fade-in";
    StepSeconds(1.0);
    EXPECT_EQ(logo_->color.a, 1.0f) << "held for 2 s";
    StepSeconds(1.25);
    EXPECT_LT(logo_->color.a, 1.0f) << "the 0.2 s fade-out has begun";
    EXPECT_TRUE(scenes_.loads.empty());

    // One frame and 2.45 s have passed, about 2.47 s in all. This step takes the time to about
    // 2.67 s, so the move, due on frame 165 at 1/64 s a frame (2.58 s), falls inside it.
    StepSeconds(0.2);
    ASSERT_EQ(scenes_.loads.size(), 1u);
    EXPECT_EQ(scenes_.loads[0].scene, "TitleScene");
    EXPECT_EQ(scenes_.loads[0].fadeSeconds, 0.5f);
    // 0.4 + 2 + 0.2 s, each stepper ending on the frame its step reaches 1.
    EXPECT_EQ(scenes_.loads[0].frame, 26u + 127u + 12u);
    StepSeconds(1.0);
    EXPECT_EQ(scenes_.loads.size(), 1u) << "the splash moves on once";
}

} // namespace

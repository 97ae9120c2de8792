/*
 * Checks the number pop-up with the shipped damage digits: loading a style by its kind, placing
 * single digits, and the timed rise, drop, hold and fade. The fixture loads the style once per
 * test and releases it at the end, and the Host runs the pop-up routine against a 400-unit area.
 * The pop-up is found by its name in the world, so a null result from that lookup is how the tests
 * see that it has gone.
 */
#include "engine/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sprites/number_master.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"
#include "tests/support/shipped_content.h"
#include "tests/support/ui_builder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::GameObject;

class Host final : public engine::Behaviour {};

// The shipped damage digits on a 400-unit-high area.
class NumberMasterTest : public ::testing::Test {
protected:
    NumberMasterTest()
        : host_(world().CreateObject("Host").AddComponent<Host>()),
          area_(support::MakeUiObject(world(), support::MakeScreenCanvas(world(), 720, 1280), "Area")) {
        area_.GetComponent<engine::ui::RectTransform>()->sizeDelta = {400, 400};
        auto load = NumberMaster::Create(NumberMaster::Kind::Damage);
        // The load finishes over these frames; reading it sooner could leave master_ null.
        pump_.Step(2);
        master_ = load.Get();
    }
    ~NumberMasterTest() override {
        // The load may have failed, in which case there is nothing to release. This body runs
        // before the members are destroyed, so content_ is still alive here.
        if (master_ != nullptr) {
            master_->DestroyAddressableAssets();
        }
    }

    engine::World& world() { return pump_.GetWorld(); }
    GameObject* Numbers() { return world().Find("Numbers"); }
    // The digits' sprites from left to right.
    std::vector<std::string> Shown() {
        // Sorting by x makes the result independent of the order in which the digits were created.
        // Needs a pop-up on screen, since Numbers() is dereferenced unchecked.
        std::vector<std::pair<float, std::string>> placed;
        for (GameObject* digit : Numbers()->Children()) {
            placed.emplace_back(digit->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x,
                                digit->GetComponent<engine::ui::Image>()->sprite);
        }
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> sprites;
        for (const auto& [x, sprite] : placed) {
            // Keeps what follows the last slash: "Sprites/Number/Damage/5" becomes "5". Without a
            // slash, rfind gives npos, npos + 1 wraps to 0, and the whole name stays.
            sprites.push_back(sprite.substr(sprite.rfind('/') + 1));
        }
        return sprites;
    }

    support::FramePump pump_;
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    Host& host_;
    GameObject& area_;
    std::shared_ptr<NumberMaster> master_;
    support::FreshRun fresh_;
};

TEST_F(NumberMasterTest, TheStyleLoadsByKindAndKnowsItsKind) {
    ASSERT_NE(master_, nullptr);
    EXPECT_TRUE(master_->IsEqual(NumberMaster::Kind::Damage));
    EXPECT_FALSE(master_->IsEqual(NumberMaster::Kind::HealHP));
    EXPECT_EQ(NumberMaster::AddressOf(NumberMaster::Kind::HealMP),
              "Assets/Model/Animation/Number/HealMP.asset");
}

TEST_F(NumberMasterTest, DigitsLineUpLeftwardsFromTheAnchorOnesFirst) {
    GameObject& ones = master_->CreateNumber(0, 5, area_);
    GameObject& tens = master_->CreateNumber(1, 0, area_);
    const auto* onesRect = ones.GetComponent<engine::ui::RectTransform>();
    const auto* tensRect = tens.GetComponent<engine::ui::RectTransform>();
    const float width = onesRect->sizeDelta.x;
    ASSERT_GT(width, 0);
    // Digit i sits at -(i + 0.5) widths, so its right edge touches the left edge of the digit
    // before it.
    EXPECT_EQ(onesRect->anchoredPosition.x, -width * 0.5f);
    EXPECT_EQ(tensRect->anchoredPosition.x, -width * 1.5f);
    EXPECT_EQ(onesRect->anchoredPosition.y, onesRect->sizeDelta.y);
    EXPECT_EQ(ones.GetComponent<engine::ui::Image>()->sprite, "Sprites/Number/Damage/5");
}

TEST_F(NumberMasterTest, ThePopUpShowsEveryDigitRisesDropsHoldsFadesAndGoes) {
    // Zero still shows one digit, a zero inside a number is kept, and a negative value is shown as
    // 0.
    struct Case {
        int value;
        std::vector<std::string> digits;
    } const cases[] = {{0, {"0"}}, {1205, {"1", "2", "0", "5"}}, {-37, {"0"}}};
    for (const Case& c : cases) {
        host_.StartRoutine(master_->ShowRightDownNumerEnumerator(c.value, area_));
        ASSERT_NE(Numbers(), nullptr) << c.value;
        EXPECT_EQ(Shown(), c.digits) << c.value;
        // The reference is only read while the loop condition still finds the pop-up, because it
        // dangles once the object is destroyed.
        auto& rect = *Numbers()->GetComponent<engine::ui::RectTransform>();
        const float digitHeight =
            Numbers()->Children().front()->GetComponent<engine::ui::RectTransform>()->sizeDelta.y;
        float highest = 0;
        int frames = 0;
        // The limit of 200 lets a pop-up that never ends fail the frame count below instead of
        // hanging the test.
        for (; Numbers() != nullptr && frames < 200; ++frames) {
            highest = std::max(highest, rect.anchoredPosition.y);
            // At 64 frames a second the hold runs from about frame 38 to frame 102, so frame 60
            // lies well inside it.
            if (frames == 60) {
                EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -200)
                    << c.value << ": holds at half the area's height";
            }
            pump_.Step();
        }
        // The rise lasts 19.2 frames, so the sampled peak may miss the true one by up to about one
        // frame's climb, a nineteenth of the height.
        EXPECT_NEAR(highest, 1.5f * digitHeight, 1.5f * digitHeight / 19) << c.value << ": rises 1.5 digits";
        // Rise 0.3 s, drop 0.3 s, hold 1 s, fade 0.2 s: 115.2 frames.
        EXPECT_NEAR(frames, 115, 2) << c.value;
    }
}

TEST_F(NumberMasterTest, ThePopUpEndsWithItsAreaInEveryPhase) {
    // Rising, dropping, holding, fading.
    for (const int frames : {5, 25, 60, 110}) {
        // The area is destroyed in each pass, so each pass needs a new one; area_ itself survives.
        GameObject& area = support::MakeUiObject(world(), area_, "Doomed");
        const engine::RoutineHandle popUp =
            host_.StartRoutine(master_->ShowRightDownNumerEnumerator(42, area));
        pump_.Step(frames);
        // Proves that the pop-up was still running, so that its end below comes from the loss of
        // the area.
        ASSERT_FALSE(popUp.IsDone()) << frames;
        world().Destroy(area);
        pump_.Step(2);
        EXPECT_TRUE(popUp.IsDone()) << frames;
        EXPECT_EQ(Numbers(), nullptr) << frames;
    }
}

} // namespace

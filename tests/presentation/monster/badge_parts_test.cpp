/*
 * Checks that a button carries at most one badge, whatever the sequence of calls. Showing a count
 * or a text reuses the badge already there, and a count of zero removes it. The tests never step a
 * frame, so these effects must be visible as soon as the call returns.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/monster/badge_parts.h"
#include "state/util/color_extension.h"
#include "tests/presentation/monster/monster_widget_fixture.h"
#include "tests/support/ui_builder.h"

namespace {

class BadgePartsTest : public MonsterWidgetFixture {
protected:
    BadgePartsTest() : button_(support::MakeUiObject(world(), canvas_, "Button")) {}

    // A removed badge can still be listed among the children while it waits to be destroyed, so
    // those marked as destroying are not counted.
    int Badges() {
        int count = 0;
        for (const engine::GameObject* child : button_.Children()) {
            count += child->GetComponent<BadgeParts>() != nullptr && !child->Destroying() ? 1 : 0;
        }
        return count;
    }

    engine::GameObject& button_;
};

TEST_F(BadgePartsTest, ZeroMakesNoneAndRemovesOneAndACountShowsOnOneBadge) {
    EXPECT_EQ(BadgeParts::Show(0, button_), nullptr);
    EXPECT_EQ(Badges(), 0);
    BadgeParts::Show(3, button_);
    BadgeParts* badge = BadgeParts::Show(3, button_);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(Badges(), 1);
    EXPECT_EQ(badge->text->GetText(), "3");
    EXPECT_EQ(badge->badgeImage->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(BadgeParts::FindBadgeParts(button_), badge);
    BadgeParts::Show(0, button_);
    EXPECT_EQ(Badges(), 0);
}

TEST_F(BadgePartsTest, ATextBadgeCanBeGreen) {
    BadgeParts* badge = BadgeParts::Show("99+", button_, BadgeParts::BadgeColor::Green);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text->GetText(), "99+");
    EXPECT_EQ(badge->badgeImage->color, ColorExtension::ToHex("#80EF3C"));
    // The button already has the green badge, so this call must reuse it: the old pointer then
    // reads white and the count stays 1.
    BadgeParts::Create("7", button_);
    EXPECT_EQ(badge->badgeImage->color, (engine::Color{1, 1, 1, 1})) << "the plain form is white";
    EXPECT_EQ(Badges(), 1);
}

} // namespace

/*
 * Builds a scrolling stat list by hand and checks how stats are spread over rows of two cells, how
 * the content height follows and when the scroll position is kept. Rows appear as objects named by
 * their index, and stepping a frame lets the list catch up after a scroll. The last test needs no
 * UI, since it checks only the text made for one stat.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "presentation/monster/param_view.h"
#include "presentation/monster/params_cell_view.h"
#include "presentation/monster/params_scroll_view.h"
#include "tests/presentation/monster/monster_widget_fixture.h"

namespace {

using engine::GameObject;

// A list 240 units high (three rows in view) over a content it scrolls.
class ParamsScrollViewTest : public MonsterWidgetFixture {
protected:
    ParamsScrollViewTest() : list_(support::MakeUiObject(world(), canvas_, "Params", Spec())) {
        content_object_ = &world().CreateObject("Content", &list_);
        auto& rect = content_object_->AddComponent<engine::ui::RectTransform>();
        // Both anchors lie on the top edge and the pivot is at the top, so the content grows
        // downwards and sizeDelta.y is its height.
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, 0};
        list_.AddComponent<engine::ui::Image>();
        list_.AddComponent<engine::ui::ScrollRect>().content = rect;
        list_.AddComponent<engine::ui::ListView>();
        // Added last, when the scroll rect and the list view already exist on the same object.
        view_ = &list_.AddComponent<ParamsScrollView>();
    }
    static support::RectSpec Spec() {
        support::RectSpec spec;
        spec.sizeDelta = {600, 240};
        return spec;
    }
    // The index sets both the kind and the value, so a value tells which stat a cell shows: 101 is
    // the second one.
    static std::vector<ParamData> Stats(int count) {
        std::vector<ParamData> stats;
        for (int i = 0; i < count; ++i) {
            stats.emplace_back(static_cast<ParamData::Kind>(i), 100 + i, 0, ParamData::TextColor::Normal);
        }
        return stats;
    }
    GameObject* Row(int row) { return world().Find("Cell " + std::to_string(row)); }

    GameObject& list_;
    GameObject* content_object_ = nullptr;
    ParamsScrollView* view_ = nullptr;
};

TEST_F(ParamsScrollViewTest, SevenStatsMakeFourRowsAndTheLastRowsSecondCellIsHidden) {
    view_->Render(Stats(7));
    EXPECT_EQ(view_->RowCount(), 4);
    // Four rows of 80 units make 320, one row more than the 240 in view.
    EXPECT_EQ(content_object_->GetComponent<engine::ui::RectTransform>()->sizeDelta.y, 320);
    ASSERT_NE(Row(0), nullptr);
    const auto* first = Row(0)->GetComponent<ParamsCellView>();
    EXPECT_EQ(first->rowCellViews[1]->kind, ParamData::Kind::RangeDamage);
    EXPECT_EQ(first->rowCellViews[1]->valueText->GetText(), "101");
    EXPECT_EQ(first->rowCellViews[0]->iconImage->sprite, "Sprites/Param/Damage");
    ui_.Step();
    // A normalized y of 0 is the bottom and 1 the top. Row 3 starts below the view, so the list is
    // scrolled and stepped before the row is looked up.
    list_.GetComponent<engine::ui::ScrollRect>()->SetNormalizedPosition({0, 0});
    ui_.Step();
    ASSERT_NE(Row(3), nullptr);
    const auto* last = Row(3)->GetComponent<ParamsCellView>();
    EXPECT_TRUE(last->rowCellViews[0]->container->ActiveSelf());
    // Three full rows take six stats and the seventh fills the left cell, which leaves the right
    // one with nothing to show.
    EXPECT_FALSE(last->rowCellViews[1]->container->ActiveSelf());
}

TEST_F(ParamsScrollViewTest, ARefreshedListKeepsItsScrollAndANewOneStartsAtTheTop) {
    // Twelve stats make 6 rows, 480 units high, so there is something to scroll in a view of 240.
    view_->Render(Stats(12));
    ui_.Step();
    auto* scroll = list_.GetComponent<engine::ui::ScrollRect>();
    scroll->SetNormalizedPosition({0, 0});
    view_->Render(Stats(12));
    ui_.Step();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0) << "still at the bottom";
    // Rendering no stats ends the old list, so the next render counts as a new one and does not
    // take over the bottom position.
    view_->Render({});
    ui_.Step();
    view_->Render(Stats(12));
    ui_.Step();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << "after an empty list: the top";
}

TEST(ParamViewText, AGainShowsSmallerAndGreyAfterTheValue) {
    // A gain of 3 adds the marked-up "(+3)", while a gain of 0 leaves out the markup altogether.
    EXPECT_EQ(ParamView::ValueText(ParamData(ParamData::Kind::HP, 120, 3, ParamData::TextColor::Normal)),
              "120 <size=22><color=grey>(+3)</color></size>");
    EXPECT_EQ(ParamView::ValueText(ParamData(ParamData::Kind::HP, 120, 0, ParamData::TextColor::Normal)),
              "120");
}

} // namespace

/*
 * Drives list views, scroll rects, input fields, sliders and toggles with simulated input on a
 * 640x960 screen, and checks what they show after a frame. A test builds its objects under the
 * canvas, steps the pump so they start, feeds input or reloads the list, and steps again before it
 * looks. The list tests use a data source that also builds the viewport and counts the row views
 * it makes, which is how reuse is seen. Pointer positions are in pixels with y growing downwards,
 * while rects are in canvas units, two to a pixel.
 */
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_view.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/utf8.h"
#include "tests/support/frame_pump.h"
#include "tests/support/ui_builder.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using support::RectSpec;

// A 640x960 screen at scale 0.5 (canvas units are two pixels).
class WidgetsTest : public ::testing::Test {
protected:
    WidgetsTest() : canvas_(support::MakeScreenCanvas(world(), 640, 960)) {}

    World& world() { return pump_.GetWorld(); }
    Input& input() { return world().GetInput(); }
    // Steps a frame after the event, so the widgets have handled the press by the time the test
    // looks; Release does the same.
    void Press(Vector2 at) {
        input().PressPointer(at);
        pump_.Step();
    }
    void Release(Vector2 at) {
        input().ReleasePointer(at);
        pump_.Step();
    }

    // Must stay declared before canvas_, whose initializer builds the canvas in this pump's world.
    support::FramePump pump_;
    GameObject& canvas_;
};

// A 400x600 viewport at the canvas's top left with a 1000-row list of 100-unit rows, top to bottom
// or, scrolling only sideways, left to right.
class ListFixture : public ListDataSource {
public:
    // Builds the viewport and an empty content rect pinned to its top edge, or to its left edge
    // when sideways. The content starts with no length along the scrolling axis; the list gives it
    // one on Reload.
    explicit ListFixture(World& world, GameObject& canvas, bool horizontal = false) : world_(world) {
        GameObject& view =
            support::MakeUiObject(world, canvas, "List", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 600}});
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        GameObject& content =
            support::MakeUiObject(world, view, "Content",
                                  horizontal ? support::RectSpec{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}
                                             : support::RectSpec{{0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0}});
        scroll->content = content.GetComponent<RectTransform>();
        list = &view.AddComponent<ListView>();
        // The list is handed this object's own address, so a fixture has to stay where it was
        // built, uncopied, while frames run.
        list->SetDataSource(this);
    }

    int RowCount() const override { return rows; }
    // A non-empty heights wins over tallRows and needs an entry for every row, because the index
    // is not checked.
    float RowHeight(int row) const override {
        if (!heights.empty()) {
            return heights[static_cast<std::size_t>(row)];
        }
        return row < tallRows ? 250 : 100;
    }
    // Looks at tallRows alone, so rows with their own heights are of kind 0 as long as tallRows
    // stays 0.
    int RowKind(int row) const override { return row < tallRows ? 1 : 0; }
    // Names the view after its kind, which lets a test tell from Name() whether a row got the
    // right kind of view. The text stays unset until ShowRow writes the row number into it.
    GameObject* MakeRowView(GameObject& content, int kind) override {
        GameObject& row = support::MakeUiObject(world_, content, kind == 1 ? "Tall" : "Row");
        row.AddComponent<Image>();
        row.AddComponent<Text>();
        ++made;
        return &row;
    }
    void ShowRow(GameObject& rowView, int row) override {
        rowView.GetComponent<Text>()->SetText(std::to_string(row));
    }

    int rows = 1000;
    // The first rows are 250 units tall and of a kind of their own.
    int tallRows = 0;
    // Each row's own height, of kind 0; empty: the tall rows, then rows of 100.
    std::vector<float> heights;
    // Counts views ever made and does not go down when one is parked, so a total near the number
    // of rows in view proves reuse.
    int made = 0;
    ScrollRect* scroll = nullptr;
    ListView* list = nullptr;

private:
    World& world_;
};

TEST_F(WidgetsTest, AListKeepsOnlyTheRowsInViewAndReusesThemAsItScrolls) {
    ListFixture rows(world(), canvas_);
    pump_.Step();
    // Reload takes 0 for the start of the list and 1 for its end, the opposite of the vertical
    // NormalizedPosition, where 1 is the top.
    rows.list->Reload(0);
    pump_.Step();
    EXPECT_EQ(rows.list->LiveRowCount(), 6u) << "600 units of 100-unit rows";
    EXPECT_EQ(rows.scroll->NormalizedPosition().y, 1) << "1 is the top";

    rows.list->Reload(1);
    pump_.Step();
    EXPECT_FLOAT_EQ(rows.scroll->content->anchoredPosition.y, 1000 * 100 - 600);
    EXPECT_EQ(rows.scroll->NormalizedPosition().y, 0);
    EXPECT_LE(rows.made, 7) << "the bottom rows reuse the top rows' views";

    // A viewport that starts between two row edges touches seven rows: from 49,760 to 50,360 it
    // reaches rows 497 to 503. Seven views therefore serve any scroll position.
    rows.list->Reload(0.5f);
    for (int i = 0; i < 30; ++i) {
        input().Scroll(-1);
        pump_.Step();
    }
    EXPECT_LE(rows.list->ViewCount(), 7u);
    EXPECT_LE(rows.made, 7);
    // Three rows cover 300 of the 600 units, so the views left over must no longer count as live.
    rows.rows = 3;
    rows.list->Reload(0);
    pump_.Step();
    EXPECT_EQ(rows.list->LiveRowCount(), 3u);
}

TEST_F(WidgetsTest, ASidewaysListLaysItsRowsOutLeftToRightAndScrollsAlongX) {
    ListFixture rows(world(), canvas_, true);
    pump_.Step();
    rows.list->Reload(0);
    pump_.Step();
    EXPECT_EQ(rows.list->LiveRowCount(), 4u) << "400 units of 100-unit rows";

    rows.list->Reload(1);
    pump_.Step();
    EXPECT_FLOAT_EQ(rows.scroll->content->sizeDelta.x, 1000 * 100);
    // Scrolling right moves the content left, hence the negative offset: 100,000 units of rows
    // less the 400 in view gives -99,600.
    EXPECT_FLOAT_EQ(rows.scroll->content->anchoredPosition.x, -(1000 * 100 - 400));
    EXPECT_EQ(rows.list->LiveRowCount(), 4u);
    EXPECT_LE(rows.made, 5) << "the last rows reuse the first rows' views";
    const RectTransform* last = nullptr;
    for (GameObject* row : rows.scroll->content->GetGameObject().Children()) {
        // Inactive children are skipped, since a parked view can still hold the number of a row it
        // showed earlier.
        if (row->ActiveSelf() && row->GetComponent<Text>()->GetText() == "999") {
            last = row->GetComponent<RectTransform>();
        }
    }
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ(last->anchoredPosition.x, 999 * 100);
    EXPECT_FLOAT_EQ(last->sizeDelta.x, 100);
}

TEST_F(WidgetsTest, RowsOfTheirOwnHeightsStackAndOnlyThoseReachingIntoViewLive) {
    ListFixture rows(world(), canvas_);
    rows.rows = 12;
    rows.heights = {250, 100, 100, 250, 100, 100, 250, 100, 100, 250, 100, 100};
    pump_.Step();
    rows.list->Reload(0);
    pump_.Step();
    // Four rows of 250 and eight of 100 make 1800.
    EXPECT_FLOAT_EQ(rows.scroll->content->sizeDelta.y, 1800);
    EXPECT_EQ(rows.list->LiveRowCount(), 4u) << "250 + 100 + 100 + 150 of the fourth row in 600 units";
    // Finds the active view showing a row and returns its vertical offset and height. Rows hang
    // from the top at zero or below, so the offset 1 returned for a row not shown cannot be
    // mistaken for a real one.
    const auto top = [&rows](int row) {
        const std::string name = std::to_string(row);
        for (GameObject* view : rows.scroll->content->GetGameObject().Children()) {
            if (view->ActiveSelf() && view->GetComponent<Text>()->GetText() == name) {
                const RectTransform* rect = view->GetComponent<RectTransform>();
                return std::pair{rect->anchoredPosition.y, rect->sizeDelta.y};
            }
        }
        return std::pair{1.0f, 0.0f};
    };
    // Rows 0 to 2 take 250 + 100 + 100 units, which puts the top of row 3 at -450.
    EXPECT_EQ(top(3), std::pair(-450.0f, 250.0f));

    // Halfway, 600 down: the viewport runs from inside row 3 (450-700) into row 7 (1150-1250).
    rows.scroll->SetNormalizedPosition({0, 0.5f});
    pump_.Step();
    EXPECT_EQ(rows.list->LiveRowCount(), 5u) << "rows 3 to 7";
    EXPECT_EQ(top(7), std::pair(-1150.0f, 100.0f));
    // The viewport ends at 600 + 600 = 1200, and rows 0 to 7 fill the first 1250 units.
    EXPECT_EQ(top(8), std::pair(1.0f, 0.0f)) << "row 8 starts below the viewport";
}

TEST_F(WidgetsTest, RowsOfTheirOwnHeightsAndKindsStackAndKeepViewsOfTheirKind) {
    ListFixture rows(world(), canvas_);
    rows.rows = 12;
    rows.tallRows = 2;
    // The list applies this factor to the heights the data source reports, so a tall row takes 500
    // units and a plain one 200.
    rows.list->rowHeightScale = 2;
    pump_.Step();
    rows.list->Reload(0);
    pump_.Step();
    EXPECT_FLOAT_EQ(rows.scroll->content->sizeDelta.y, 2 * (2 * 250 + 10 * 100));
    ASSERT_EQ(rows.list->LiveRowCount(), 2u) << "two rows of 500 units fill 600";
    EXPECT_EQ(rows.list->ShownRow(1)->Name(), "Tall");
    EXPECT_FLOAT_EQ(rows.list->ShownRow(1)->GetComponent<RectTransform>()->anchoredPosition.y, -500);

    // Row 1 turns plain while a tall view is showing it, so the list has to swap the view and not
    // just rewrite its text.
    rows.tallRows = 1;
    rows.list->Reload(0);
    pump_.Step();
    EXPECT_EQ(rows.list->ShownRow(0)->Name(), "Tall");
    EXPECT_EQ(rows.list->ShownRow(1)->Name(), "Row") << "a row whose kind changed gets a view of its kind";
    EXPECT_EQ(rows.list->ShownRow(1)->GetComponent<Text>()->GetText(), "1");
    EXPECT_EQ(rows.list->ShownRow(2), nullptr) << "500 + 200 units: row 2 starts below the viewport";

    rows.tallRows = 2;
    rows.list->Reload(0);
    pump_.Step();
    // The first load made two tall views and the second one plain view; the third load makes none.
    EXPECT_EQ(rows.made, 3) << "the parked tall view serves again";
}

TEST_F(WidgetsTest, DraggingScrollsTheContentWithinItsBoundsAndClicksNothing) {
    ListFixture rows(world(), canvas_);
    // Ten rows are 1000 units, which leaves 400 to scroll in a 600-unit viewport.
    rows.rows = 10;
    pump_.Step();
    rows.list->Reload(0);
    pump_.Step();
    Press({100, 200});
    input().MovePointer({100, 150});
    pump_.Step();
    EXPECT_FLOAT_EQ(rows.scroll->content->anchoredPosition.y, 100) << "50 pixels up is 100 units";
    EXPECT_TRUE(input().PointerDragged());
    // 750 pixels down would move the content 1500 units, far past the top, so the offset stops at
    // 0.
    input().MovePointer({100, 900});
    pump_.Step();
    EXPECT_FLOAT_EQ(rows.scroll->content->anchoredPosition.y, 0) << "held at the top";
    Release({100, 900});
    // The wheel needs the pointer back over the list, which covers 200x300 pixels; the release at
    // y 900 was well below it.
    input().MovePointer({100, 100});
    input().Scroll(-3);
    pump_.Step();
    EXPECT_FLOAT_EQ(rows.scroll->content->anchoredPosition.y, 180) << "three lines of 60 units down";
    // Takes effect at once, without a frame step; 0 is the bottom, at 1000 - 600 units.
    rows.scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(rows.scroll->content->anchoredPosition.y, 400);
}

TEST_F(WidgetsTest, AnInputFieldTakesTypedTextUpToItsLimitInUtf16UnitsWithMarkupOff) {
    GameObject& box = support::MakeUiObject(world(), canvas_, "Name",
                                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100}});
    box.AddComponent<Image>();
    auto& field = box.AddComponent<InputField>();
    GameObject& label =
        support::MakeUiObject(world(), box, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    field.textComponent = &label.AddComponent<Text>();
    GameObject& hint = support::MakeUiObject(world(), box, "Placeholder");
    field.placeholder = &hint.AddComponent<Text>();
    field.characterLimit = 5;
    pump_.Step();

    // The box is 200x50 pixels around the screen's centre, so this click lands in its middle and
    // gives it the focus.
    Press({320, 480});
    Release({320, 480});
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(input().TextInputWanted());
    input().SetComposition("にほ");
    pump_.Step();
    EXPECT_EQ(field.textComponent->GetText(), "にほ") << "the composition shows before it is committed";
    EXPECT_FALSE(field.placeholder->Enabled());
    input().SetComposition("");
    // The text already takes four of five units and the emoji needs two. Taking stops there: the x
    // behind it would have fitted alone, yet is not taken.
    input().TypeText("a<b>\n\xF0\x9F\x98\x80xyz");
    pump_.Step();
    EXPECT_EQ(field.GetText(), "a<b>")
        << "the newline dropped; the emoji would need two units of the one left";
    EXPECT_EQ(Utf16Length(field.GetText()), 4u);
    EXPECT_EQ(field.textComponent->GetText(), "a<b>");
    EXPECT_FALSE(field.textComponent->supportRichText) << "a player's words show as typed";

    // Both keys go in before one frame and act in the order pressed: the last character goes, then
    // the caret jumps to the start, where the next typed character lands.
    input().PressKey(Key::Backspace);
    input().PressKey(Key::Home);
    pump_.Step();
    input().TypeText("城");
    pump_.Step();
    EXPECT_EQ(field.GetText(), "城a<b");
    input().PressKey(Key::Return);
    pump_.Step();
    EXPECT_FALSE(field.IsFocused()) << "Return ends a single-line edit";
    EXPECT_FALSE(input().TextInputWanted());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndAToggleFlipsOnClick) {
    GameObject& track =
        support::MakeUiObject(world(), canvas_, "Volume", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 40}});
    track.AddComponent<Image>();
    auto& slider = track.AddComponent<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    GameObject& fill =
        support::MakeUiObject(world(), track, "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    slider.fillRect = fill.GetComponent<RectTransform>();
    // Starts outside the slider's range, so a change that was not reported cannot pass for one.
    float heard = -1;
    slider.SubscribeValueChanged(slider.OwnerLifetime(), [&](const float& value) { heard = value; });
    pump_.Step();
    // The track is 200 pixels wide, so x 150 is 0.75 of it, or 7.5 of 10, which rounds to 8. The
    // value changes on the press, before any release.
    Press({150, 950});
    EXPECT_EQ(slider.Value(), 8) << "three quarters of 200 pixels, rounded";
    EXPECT_EQ(heard, 8);
    Release({150, 950});
    // The fill follows the rounded value, 8 of 10, and not the pointer's 0.75.
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 0.8f);

    GameObject& box =
        support::MakeUiObject(world(), canvas_, "Sound", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    box.AddComponent<Image>();
    auto& toggle = box.AddComponent<Toggle>();
    GameObject& check = support::MakeUiObject(world(), box, "Check");
    toggle.graphic = &check.AddComponent<Image>();
    pump_.Step();
    // A new toggle is off, and after its first frame its graphic is hidden to match.
    EXPECT_FALSE(check.GetComponent<Image>()->Enabled());
    // The box hangs in the top right corner and covers x 590 to 640 and y 0 to 50 in pixels.
    Press({620, 20});
    Release({620, 20});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.GetComponent<Image>()->Enabled());
}

} // namespace
} // namespace engine::ui

/*
 * Measures what the UI costs per frame on one synthetic screen, first with nothing changing and
 * then with the list scrolling. UiScreen builds the whole world in its constructor and is also the
 * list's data source, so the list calls back into it to make and fill rows. Each benchmark makes
 * its own screen, runs one untimed pass, notes the global text layout counter and then loops;
 * Report turns the counter's growth into a figure per frame. The text measurer is global too and
 * points into the screen, so two screens must not be alive at once.
 */
#include "bench/ui_objects.h"
#include "engine/game_object.h"
#include "engine/sdl/sdl_font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_measurer.h"
#include "engine/world.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int ScreenWidth = 720;
constexpr int ScreenHeight = 1080;
// A power of two, so a float holds the step exactly.
constexpr float FrameSeconds = 1.0f / 64.0f;
constexpr int ListRows = 1000;
constexpr float RowHeight = 90;

// Picked by index modulo 4, so neighbouring texts differ and layout meets scripts with and without
// spaces between words.
const std::array<std::string, 4> Lines = {"Stage 12 cleared", "ステージ12をクリア", "Etapa 12 superada",
                                          "第12关已通过"};

// About 400 UI objects with 100 texts (buttons with labels, icons, captions) over a scroll view
// whose 1,000-row list keeps only the rows in view alive.
class UiScreen final : public engine::ui::ListDataSource {
public:
    UiScreen() {
        // The global measurer keeps a pointer to a member of this object, which is why the
        // destructor has to clear it.
        engine::ui::SetTextMeasurer(&font_);
        world_.MainCamera().SetScreenSize(ScreenWidth, ScreenHeight);
        engine::GameObject& canvas = world_.CreateObject("Canvas");
        Stretch(canvas.AddComponent<engine::ui::RectTransform>());
        canvas.AddComponent<engine::ui::Canvas>();

        engine::GameObject& panel = Image(canvas, "Panel", {0, 0}, {1200, 1800});
        // Ten rows of four, from y 880 down to 340, inside the panel's upper edge at 900.
        for (int i = 0; i < 40; ++i) {
            engine::GameObject& button = Image(panel, "Button", Grid(i, 4, 280, 60, {-420, 880}), {260, 52});
            Text(button, Lines[static_cast<std::size_t>(i) % Lines.size()], {0, 0}, {250, 48}, 26);
        }
        // The constructor makes 394 objects itself: canvas, panel, 80 for the buttons, 290 for
        // these groups, 20 lines, the view and its content. Each list row adds two more.
        for (int i = 0; i < 100; ++i) {
            engine::GameObject& group = Place(panel, "Group", Grid(i, 10, 110, 70, {-500, 260}), {100, 64});
            Image(group, "Icon", {0, 8}, {48, 48});
            if (i < 50) {
                Image(group, "Badge", {36, 24}, {20, 20});
            }
            if (i < 40) {
                Text(group, std::to_string(i * 37), {0, -22}, {100, 20}, 16);
            }
        }
        for (int i = 0; i < 20; ++i) {
            // The number makes each of these strings different, whereas the button labels repeat
            // the same four.
            Text(panel, Lines[static_cast<std::size_t>(i) % Lines.size()] + " " + std::to_string(i),
                 Grid(i, 2, 560, 34, {-300, -480}), {540, 30}, 22);
        }

        engine::GameObject& view = Image(canvas, "List", {0, -700}, {1100, 400});
        view.AddComponent<engine::ui::RectMask>();
        scroll_ = &view.AddComponent<engine::ui::ScrollRect>();
        engine::GameObject& content = world_.CreateObject("Content", &view);
        auto& contentRect = content.AddComponent<engine::ui::RectTransform>();
        // Anchored along the parent's top edge with the pivot in the top left corner, so added
        // height extends downwards and the width follows the view.
        contentRect.anchorMin = {0, 1};
        contentRect.anchorMax = {1, 1};
        contentRect.pivot = {0, 1};
        contentRect.sizeDelta = {0, 0};
        scroll_->content = contentRect;
        list_ = &view.AddComponent<engine::ui::ListView>();
        list_->SetDataSource(this);
        // The steps and the reload belong to construction, so the cost of setting up the list
        // stays out of the timed loops.
        world_.Step(FrameSeconds);
        list_->Reload(0);
        world_.Step(FrameSeconds);
    }
    ~UiScreen() override {
        // This body runs before any member is destroyed, so the list lets go of the screen while
        // both are still whole.
        list_->SetDataSource(nullptr);
        engine::ui::SetTextMeasurer(nullptr);
    }
    // A copy would leave the measurer and the list's data source pointing at the original.
    UiScreen(const UiScreen&) = delete;
    UiScreen& operator=(const UiScreen&) = delete;

    int RowCount() const override { return ListRows; }
    // Inside the class the plain name means this method, so the constant needs the leading colons.
    float RowHeight(int /*row*/) const override { return ::RowHeight; }
    engine::GameObject* MakeRowView(engine::GameObject& content, int /*kind*/) override {
        engine::GameObject& row = world_.CreateObject("Row", &content);
        auto& rect = row.AddComponent<engine::ui::RectTransform>();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, ::RowHeight};
        row.AddComponent<engine::ui::Image>();
        // Made empty, as ShowRow supplies the words; it must stay the row's first child because
        // ShowRow finds it by position.
        Text(row, "", {0, 0}, {1000, 60}, 28);
        return &row;
    }
    void ShowRow(engine::GameObject& rowView, int row) override {
        rowView.Children().front()->GetComponent<engine::ui::Text>()->SetText(
            Lines[static_cast<std::size_t>(row) % Lines.size()] + " #" + std::to_string(row));
    }

    // Layout, a raycast at every point of a 4x4 grid and the draw list: the UI's share of a frame.
    void LayOutRaycastAndList() {
        world_.BuildDrawList(drawList_);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                // The points are the centres of the grid's cells: x is 90, 270, 450 or 630 and y
                // is 135, 405, 675 or 945.
                world_.Drawing().RaycastAll({ScreenWidth * (0.125f + 0.25f * static_cast<float>(x)),
                                             ScreenHeight * (0.125f + 0.25f * static_cast<float>(y))},
                                            hits_);
            }
        }
        benchmark::DoNotOptimize(drawList_.commands.size());
    }
    // A whole frame in which the list scrolls one row further, so rows change and are laid out again.
    void ScrollOneRowAndStep() {
        // Runs from 0 to 989 and then jumps back to the top, stopping short of the last rows.
        scrolled_ = (scrolled_ + 1) % (ListRows - 10);
        // The 400 is the view's height from the constructor and must change with it. The range is
        // 90000 - 400 = 89600, so one row moves the position from 1, the top, to 1 - 90 / 89600,
        // about 0.999.
        const float range = ListRows * ::RowHeight - 400;
        scroll_->SetNormalizedPosition({0, 1 - static_cast<float>(scrolled_) * ::RowHeight / range});
        world_.Step(FrameSeconds);
    }

    std::size_t ObjectCount() const { return world_.ObjectCount(); }
    std::size_t LiveRows() const { return list_->LiveRowCount(); }
    std::size_t TextCount() const { return texts_; }

private:
    static void Stretch(engine::ui::RectTransform& rect) {
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
    }
    // Fills left to right, then downwards, with y pointing up. Item 13 of ten columns, spaced 110
    // by 70 from (-500, 260), is in column 3 of row 1, at (-170, 190).
    static engine::Vector2 Grid(int i, int columns, float dx, float dy, engine::Vector2 origin) {
        return {origin.x + dx * static_cast<float>(i % columns),
                origin.y - dy * static_cast<float>(i / columns)};
    }
    engine::GameObject& Place(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size) {
        return PlaceUiObject(world_, parent, name, at, size);
    }
    engine::GameObject& Image(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size) {
        engine::GameObject& object = Place(parent, name, at, size);
        object.AddComponent<engine::ui::Image>();
        return object;
    }
    void Text(engine::GameObject& parent, const std::string& line, engine::Vector2 at, engine::Vector2 size,
              int fontSize) {
        auto& text = Place(parent, "Text", at, size).AddComponent<engine::ui::Text>();
        text.fontSize = fontSize;
        text.SetText(line);
        // Counts texts made, those in row views included, and is never lowered.
        ++texts_;
    }

    // Declared ahead of the world, so it is destroyed after it.
    engine::sdl::SdlFont font_;
    engine::World world_;
    engine::ui::ScrollRect* scroll_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
    engine::ui::DrawList drawList_;
    std::vector<engine::GameObject*> hits_;
    std::size_t texts_ = 0;
    int scrolled_ = 0;
};

// The layout counter is a running total for the process, so only its growth since layoutsBefore
// counts: 3000 more layouts over 1000 iterations report 3.
void Report(benchmark::State& state, const UiScreen& screen, std::uint64_t layoutsBefore) {
    state.counters["objects"] = static_cast<double>(screen.ObjectCount());
    state.counters["texts"] = static_cast<double>(screen.TextCount());
    state.counters["live_rows"] = static_cast<double>(screen.LiveRows());
    state.counters["text_layouts_per_frame"] =
        static_cast<double>(engine::ui::TextLayoutCount() - layoutsBefore) /
        static_cast<double>(state.iterations());
}

// A frame in which nothing changed: no text may be laid out again.
void BM_UiFrameUnchanged(benchmark::State& state) {
    UiScreen screen;
    // Takes the first-time layouts before the counter is read; otherwise they would show up in the
    // per-frame figure.
    screen.LayOutRaycastAndList();
    const std::uint64_t before = engine::ui::TextLayoutCount();
    for (auto _ : state) {
        screen.LayOutRaycastAndList();
    }
    Report(state, screen, before);
}
BENCHMARK(BM_UiFrameUnchanged)->Unit(benchmark::kMicrosecond);

// A whole frame (world step included) while the list scrolls a row each frame.
void BM_UiFrameScrolling(benchmark::State& state) {
    UiScreen screen;
    screen.LayOutRaycastAndList();
    const std::uint64_t before = engine::ui::TextLayoutCount();
    for (auto _ : state) {
        // Scrolls and steps first, so the pass that follows draws and raycasts the new rows.
        screen.ScrollOneRowAndStep();
        screen.LayOutRaycastAndList();
    }
    Report(state, screen, before);
}
BENCHMARK(BM_UiFrameScrolling)->Unit(benchmark::kMicrosecond);

} // namespace

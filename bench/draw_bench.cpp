#include "engine/assets.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_measurer.h"
#include "engine/world.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int ScreenWidth = 720;
constexpr int ScreenHeight = 1080;

// A home screen's worth of UI on the shipped art: a sliced panel, 20 sliced buttons with labels,
// 12 monster pictures and 80 more texts in the four languages, on a 1280x1920 canvas.
class FixtureScreen {
public:
    FixtureScreen() : assets_(CASTLE_CARDS_CONTENT_DIR) {
        engine::SetAssets(&assets_);
        engine::ui::SetTextMeasurer(&font_);
        world_.MainCamera().SetScreenSize(ScreenWidth, ScreenHeight);
        engine::GameObject& canvas = world_.CreateObject("Canvas");
        auto& canvasRect = canvas.AddComponent<engine::ui::RectTransform>();
        canvasRect.anchorMin = {0, 0};
        canvasRect.anchorMax = {1, 1};
        canvas.AddComponent<engine::ui::Canvas>();

        Image(canvas, "Sprites/UI/Panel", {0, 0}, {1200, 1800}, true);
        const std::vector<std::string> labels = {"Battle", "たたかう", "Batalla", "战斗"};
        for (int i = 0; i < 20; ++i) {
            const engine::Vector2 at{-300.0f + 600.0f * static_cast<float>(i % 2),
                                     850.0f - 75.0f * static_cast<float>(i / 2)};
            engine::GameObject& button = Image(canvas, "Sprites/UI/Button/Blue", at, {500, 70}, true);
            Text(button, labels[static_cast<std::size_t>(i) % labels.size()], {0, 0}, {480, 60}, 36,
                 {1, 1, 1, 1});
        }
        const std::vector<std::string> monsters = {"Goblin", "Slime", "Dragon", "Troll", "Wolf", "Imp"};
        for (int i = 0; i < 12; ++i) {
            Image(canvas, "Sprites/Monster/" + monsters[static_cast<std::size_t>(i) % monsters.size()],
                  {-550.0f + 100.0f * static_cast<float>(i), 80}, {96, 96}, false);
        }
        const std::vector<std::string> lines = {"Stage 12 cleared", "ステージ12をクリア", "Etapa 12 superada",
                                                "第12关已通过"};
        for (int i = 0; i < 80; ++i) {
            Text(canvas, lines[static_cast<std::size_t>(i) % lines.size()] + " " + std::to_string(i),
                 {-450.0f + 300.0f * static_cast<float>(i % 4), -30.0f - 42.0f * static_cast<float>(i / 4)},
                 {290, 40}, 24, {0.25f, 0.18f, 0.1f, 1});
        }
        world_.Step(1.0f / 64.0f);
        world_.BuildDrawList(list_);
    }
    ~FixtureScreen() {
        engine::ui::SetTextMeasurer(nullptr);
        engine::SetAssets(nullptr);
    }
    FixtureScreen(const FixtureScreen&) = delete;
    FixtureScreen& operator=(const FixtureScreen&) = delete;

    const engine::ui::DrawList& List() const { return list_; }
    const engine::sdl::SdlFont& Font() const { return font_; }

private:
    engine::GameObject& Place(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size) {
        engine::GameObject& object = world_.CreateObject(name, &parent);
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        return object;
    }
    engine::GameObject& Image(engine::GameObject& parent, const std::string& sprite, engine::Vector2 at,
                              engine::Vector2 size, bool sliced) {
        engine::GameObject& object = Place(parent, sprite, at, size);
        auto& image = object.AddComponent<engine::ui::Image>();
        image.sprite = sprite;
        image.type = sliced ? engine::ui::ImageType::Sliced : engine::ui::ImageType::Simple;
        return object;
    }
    void Text(engine::GameObject& parent, const std::string& line, engine::Vector2 at, engine::Vector2 size,
              int fontSize, engine::Color color) {
        auto& text = Place(parent, "Text", at, size).AddComponent<engine::ui::Text>();
        text.fontSize = fontSize;
        text.color = color;
        text.SetText(line);
    }

    engine::AssetSystem assets_;
    engine::sdl::SdlFont font_;
    engine::World world_;
    engine::ui::DrawList list_;
};

// Cache hits and misses per timed frame, the first frame's left out.
void Report(benchmark::State& state, const engine::sdl::OffscreenRenderer& renderer,
            const engine::sdl::DrawListPainter::Counts& first, std::size_t commands) {
    const engine::sdl::DrawListPainter::Counts counts = renderer.GetCounts();
    const auto perFrame = [&state](std::uint64_t count, std::uint64_t before) {
        return benchmark::Counter(static_cast<double>(count - before) /
                                  static_cast<double>(state.iterations()));
    };
    state.counters["commands"] = static_cast<double>(commands);
    state.counters["sprite_hits"] = perFrame(counts.sprites.hits, first.sprites.hits);
    state.counters["sprite_misses"] = perFrame(counts.sprites.misses, first.sprites.misses);
    state.counters["text_hits"] = perFrame(counts.texts.hits, first.texts.hits);
    state.counters["text_misses"] = perFrame(counts.texts.misses, first.texts.misses);
    state.counters["first_frame_sprite_misses"] = static_cast<double>(first.sprites.misses);
    state.counters["first_frame_text_misses"] = static_cast<double>(first.texts.misses);
}

// Every frame after the first: each sprite and line comes from the caches.
void BM_OffscreenDrawWarm(benchmark::State& state) {
    const FixtureScreen screen;
    engine::sdl::OffscreenRenderer renderer(screen.Font());
    renderer.Draw(screen.List());
    const engine::sdl::DrawListPainter::Counts first = renderer.GetCounts();
    for (auto _ : state) {
        renderer.Draw(screen.List());
    }
    Report(state, renderer, first, screen.List().commands.size());
}
BENCHMARK(BM_OffscreenDrawWarm)->Unit(benchmark::kMillisecond);

// A first frame: every sprite rasterised and every line rendered.
void BM_OffscreenDrawCold(benchmark::State& state) {
    const FixtureScreen screen;
    std::uint64_t commands = screen.List().commands.size();
    for (auto _ : state) {
        engine::sdl::OffscreenRenderer renderer(screen.Font());
        renderer.Draw(screen.List());
        benchmark::DoNotOptimize(renderer.PixelAt(0, 0));
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_OffscreenDrawCold)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Times how long prepared screens take to draw into an offscreen renderer, with warm caches and
 * from a cold start. A BenchScreen builds its world, steps it once and keeps the draw list; the
 * benchmarks only read that list and the font, so building the world stays outside the timed
 * loops. The warm run keeps one renderer and subtracts its first frame from the cache counts,
 * while the cold run makes a renderer per iteration. Assets and text measurer are set globally
 * while a BenchScreen lives, so two must not overlap.
 */
#include "bench/ui_objects.h"
#include "engine/assets.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_measurer.h"
#include "engine/world.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Same 2:3 shape as the 1280x1920 canvas: 720 / 1280 and 1080 / 1920 are both 0.5625.
constexpr int ScreenWidth = 720;
constexpr int ScreenHeight = 1080;

// The benchmarks cast their numeric argument straight to this type, so the order here must match
// the Arg values 0, 1 and 2.
enum class Screen : std::int64_t {
    // The screenshot fixture: an image, a nine-sliced frame, a button, a clipped scroll list and
    // texts in the four languages.
    Fixture,
    // A home screen's worth of UI on the shipped art: a sliced panel, 20 sliced buttons with
    // labels, 12 monster pictures and 80 more texts in the four languages.
    Home,
    // A fight on the shipped art: 100 units, every other one in its hit flash (a white sprite
    // through the mask of its picture).
    Battle,
};

// A screen laid out with the window's font on a 1280x1920 canvas, and its draw list.
class BenchScreen {
public:
    explicit BenchScreen(Screen screen)
        : assets_(screen == Screen::Fixture ? CASTLE_CARDS_SCREENSHOT_FIXTURE : CASTLE_CARDS_CONTENT_DIR) {
        // Both globals are set before any object is made, so that building and stepping the world
        // can use them.
        engine::SetAssets(&assets_);
        engine::ui::SetTextMeasurer(&font_);
        world_.MainCamera().SetScreenSize(ScreenWidth, ScreenHeight);
        if (screen == Screen::Fixture) {
            engine::templates::InstantiateAddress(world_, "Prefabs/Fixture/Screenshot");
        } else if (screen == Screen::Home) {
            BuildHome();
        } else {
            BuildBattle();
        }
        // The list is built once, after this single step; the world is not stepped again, so each
        // timed frame draws identical commands.
        world_.Step(1.0f / 64.0f);
        world_.BuildDrawList(list_);
    }
    // The body runs before the members are destroyed, so the globals are cleared while the font
    // and the assets they point to still exist.
    ~BenchScreen() {
        engine::ui::SetTextMeasurer(nullptr);
        engine::SetAssets(nullptr);
    }
    // The globals hold the addresses of this object's members, and a copy's destructor would clear
    // them under the original.
    BenchScreen(const BenchScreen&) = delete;
    BenchScreen& operator=(const BenchScreen&) = delete;

    const engine::ui::DrawList& List() const { return list_; }
    const engine::sdl::SdlFont& Font() const { return font_; }

private:
    void BuildHome() {
        engine::GameObject& canvas = world_.CreateObject("Canvas");
        auto& canvasRect = canvas.AddComponent<engine::ui::RectTransform>();
        canvasRect.anchorMin = {0, 0};
        canvasRect.anchorMax = {1, 1};
        canvas.AddComponent<engine::ui::Canvas>();

        Image(canvas, "Sprites/UI/Panel", {0, 0}, {1200, 1800}, true);
        const std::vector<std::string> labels = {"Battle", "たたかう", "Batalla", "战斗"};
        for (int i = 0; i < 20; ++i) {
            // Two columns, at x -300 and 300, with rows 75 apart. The integer division comes
            // before the cast, so both buttons of a pair share a row: i = 18 and 19 both give y =
            // 850 - 75 * 9 = 175.
            const engine::Vector2 at{-300.0f + 600.0f * static_cast<float>(i % 2),
                                     850.0f - 75.0f * static_cast<float>(i / 2)};
            engine::GameObject& button = Image(canvas, "Sprites/UI/Button/Blue", at, {500, 70}, true);
            Text(button, labels[static_cast<std::size_t>(i) % labels.size()], {0, 0}, {480, 60}, 36,
                 {1, 1, 1, 1});
        }
        const std::vector<std::string> monsters = {"Goblin", "Slime", "Dragon", "Troll", "Wolf", "Imp"};
        for (int i = 0; i < 12; ++i) {
            // Six names over 12 pictures show each monster twice, from x -550 to 550; a width of
            // 96 at steps of 100 leaves gaps of 4.
            Image(canvas, "Sprites/Monster/" + monsters[static_cast<std::size_t>(i) % monsters.size()],
                  {-550.0f + 100.0f * static_cast<float>(i), 80}, {96, 96}, false);
        }
        const std::vector<std::string> lines = {"Stage 12 cleared", "ステージ12をクリア", "Etapa 12 superada",
                                                "第12关已通过"};
        for (int i = 0; i < 80; ++i) {
            // The appended index makes all 80 strings different, though only four base lines
            // exist. Four columns by 20 rows: i = 79 lands at x 450, y -30 - 42 * 19 = -828.
            Text(canvas, lines[static_cast<std::size_t>(i) % lines.size()] + " " + std::to_string(i),
                 {-450.0f + 300.0f * static_cast<float>(i % 4), -30.0f - 42.0f * static_cast<float>(i / 4)},
                 {290, 40}, 24, {0.25f, 0.18f, 0.1f, 1});
        }
    }

    void BuildBattle() {
        world_.MainCamera().SetOrthographicSize(8);
        const std::vector<std::string> units = {"Goblin", "Skeleton", "Slime", "Snake", "Imp", "Kobold3"};
        for (int i = 0; i < 100; ++i) {
            engine::GameObject& unit = world_.CreateObject("Unit");
            // A 10 by 10 grid centred on the origin: i = 0 sits at (-4.5, -6.75) and i = 99 at
            // (4.5, 6.75).
            unit.GetTransform().localPosition = {-4.5f + static_cast<float>(i % 10),
                                                 -6.75f + 1.5f * static_cast<float>(i / 10), 0};
            auto& renderer = unit.AddComponent<engine::drawing::SpriteRenderer>();
            renderer.sprite = "Sprites/Unit/" + units[static_cast<std::size_t>(i) % units.size()];
            renderer.drawSize = engine::Vector2{1.2f, 1.2f};
            if (i % 2 == 1) {
                // The mask must take the unit's picture before the next line replaces it with the
                // flash. With six names, an odd index always picks Skeleton, Snake or Kobold3, so
                // the 50 flashing units share three masks.
                unit.AddComponent<engine::drawing::SpriteMask>().sprite = renderer.sprite;
                renderer.sprite = "Sprites/Effect/DamageFlash";
                renderer.maskInteraction = engine::drawing::SpriteMaskInteraction::VisibleInsideMask;
            }
        }
    }

    engine::GameObject& Place(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size) {
        return PlaceUiObject(world_, parent, name, at, size);
    }
    engine::GameObject& Image(engine::GameObject& parent, const std::string& sprite, engine::Vector2 at,
                              engine::Vector2 size, bool sliced) {
        // The sprite address doubles as the object's name. The object is returned so that a label
        // can be parented to it.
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

    // Members are destroyed in reverse order, so the world goes before the font and the assets it
    // was built with.
    engine::AssetSystem assets_;
    engine::sdl::SdlFont font_;
    engine::World world_;
    engine::ui::DrawList list_;
};

// Cache hits and misses per timed frame, the first frame's left out.
void Report(benchmark::State& state, const engine::sdl::OffscreenRenderer& renderer,
            const engine::sdl::DrawListPainter::Counts& first, std::size_t commands) {
    const engine::sdl::DrawListPainter::Counts counts = renderer.GetCounts();
    // The renderer's counts are running totals, so the first frame's are taken off before
    // dividing: 4,040 hits after a first frame with 40, over 100 iterations, give 40 per frame.
    const auto perFrame = [&state](std::uint64_t count, std::uint64_t before) {
        return benchmark::Counter(static_cast<double>(count - before) /
                                  static_cast<double>(state.iterations()));
    };
    state.counters["commands"] = static_cast<double>(commands);
    state.counters["sprite_hits"] = perFrame(counts.sprites.hits, first.sprites.hits);
    state.counters["sprite_misses"] = perFrame(counts.sprites.misses, first.sprites.misses);
    state.counters["masked_hits"] = perFrame(counts.masked.hits, first.masked.hits);
    state.counters["masked_misses"] = perFrame(counts.masked.misses, first.masked.misses);
    state.counters["text_hits"] = perFrame(counts.texts.hits, first.texts.hits);
    state.counters["text_misses"] = perFrame(counts.texts.misses, first.texts.misses);
    state.counters["first_frame_sprite_misses"] = static_cast<double>(first.sprites.misses);
    state.counters["first_frame_masked_misses"] = static_cast<double>(first.masked.misses);
    state.counters["first_frame_text_misses"] = static_cast<double>(first.texts.misses);
}

// Every frame after the first: each sprite and line comes from the caches.
void BM_OffscreenDrawWarm(benchmark::State& state) {
    const BenchScreen screen(static_cast<Screen>(state.range(0)));
    engine::sdl::OffscreenRenderer renderer(screen.Font());
    // This untimed draw fills the caches, and its counts become the baseline that Report
    // subtracts.
    renderer.Draw(screen.List());
    const engine::sdl::DrawListPainter::Counts first = renderer.GetCounts();
    for (auto _ : state) {
        renderer.Draw(screen.List());
    }
    Report(state, renderer, first, screen.List().commands.size());
}
// 0: the screenshot fixture, 1: the home screen, 2: a fight.
BENCHMARK(BM_OffscreenDrawWarm)->ArgName("screen")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A first frame: every sprite rasterised and every line rendered.
void BM_OffscreenDrawCold(benchmark::State& state) {
    const BenchScreen screen(static_cast<Screen>(state.range(0)));
    std::uint64_t commands = screen.List().commands.size();
    for (auto _ : state) {
        // A new renderer each time starts with empty caches; its construction and destruction are
        // part of the measured time.
        engine::sdl::OffscreenRenderer renderer(screen.Font());
        renderer.Draw(screen.List());
        // Reading a pixel back gives the drawing a result that the compiler must treat as used.
        benchmark::DoNotOptimize(renderer.PixelAt(0, 0));
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_OffscreenDrawCold)->ArgName("screen")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Renders a card for each monster found among the content's asset addresses into an offscreen
 * image, saves it as a PNG and then checks the same pixels. The order matters: the component types
 * are registered before a card is instantiated, the cards run for a few frames before the draw
 * list is built, and they are destroyed after their pixels and screen rectangles have been read.
 * The last check is that no asset handle stays open.
 */
#include "app/components/game_components.h"
#include "app/scoped_text_measurer.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_rect.h"
#include "presentation/monster/show_monster_card.h"
#include "state/models/monster.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"
#include "tests/support/shipped_content.h"
#include "tests/support/ui_builder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr std::string_view MonsterFolder = "Assets/Model/Monster/";
constexpr int Columns = 7;
constexpr float CardWidth = 170;
constexpr float CardHeight = 212;

// Every monster of the shipped pack on its card, seven to a row, drawn as the game draws them and
// written to shots/monster-cards.png under the build folder for people to look at together.
TEST(MonsterCardSheet, EveryMonsterShowsOnItsCardAndTheSheetIsWritten) {
    support::FramePump pump;
    support::ShippedContent content(CASTLE_CARDS_CONTENT_DIR);
    const engine::sdl::SdlFont font;
    const app::ScopedTextMeasurer measurer(font);
    engine::sdl::OffscreenRenderer offscreen(font);
    app::RegisterGameComponents(engine::templates::GetComponentRegistry());
    engine::World& world = pump.GetWorld();
    engine::GameObject& canvas = support::MakeScreenCanvas(world, 1280, 1400, {1280, 1400});

    std::vector<std::string> names;
    for (const std::string& address : content.Assets().Addresses()) {
        if (address.starts_with(MonsterFolder)) {
            // Cuts the folder off the front and six characters off the end, leaving the bare name
            // that Render and the failure messages use.
            names.push_back(address.substr(MonsterFolder.size(), address.size() - MonsterFolder.size() - 6));
        }
    }
    // A monster added or lost fails here. The 39 cards fill six rows, 16 + 6 * 212 + 5 * 12 = 1348
    // high, which fits the canvas height of 1400.
    ASSERT_EQ(names.size(), 39u);
    std::vector<ShowMonsterCard*> cards;
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::GameObject* card =
            engine::templates::InstantiateBuiltIn(world, "Prefabs/Parts/MonsterCard", &canvas);
        ASSERT_NE(card, nullptr);
        card->SetName(names[i]);
        auto& rect = *card->GetComponent<engine::ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.pivot = {0, 1};
        rect.sizeDelta = {CardWidth, CardHeight};
        // Anchor and pivot are the top left corner, so lower rows have a more negative y. Card 8
        // is in column 1, row 1: x = 16 + 182 = 198 and y = -16 - 224 = -240.
        rect.anchoredPosition = {16 + static_cast<float>(i % Columns) * (CardWidth + 12),
                                 -16 - static_cast<float>(i / Columns) * (CardHeight + 12)};
        cards.push_back(card->GetComponent<ShowMonsterCard>());
        // The second argument cycles from 1 to 16, so card 16 starts again at 1.
        cards.back()->Render(names[i], static_cast<int>(i % 16) + 1);
    }
    pump.Step(3);
    engine::ui::DrawList list;
    world.BuildDrawList(list);
    offscreen.Draw(list);
    const std::filesystem::path sheet = std::filesystem::path(CASTLE_CARDS_SHOTS_DIR) / "monster-cards.png";
    std::filesystem::create_directories(sheet.parent_path());
    EXPECT_EQ(offscreen.SavePng(sheet), std::nullopt);

    for (ShowMonsterCard* card : cards) {
        const std::string& name = card->GetGameObject().Name();
        ASSERT_NE(card->monster, nullptr) << name;
        EXPECT_EQ(card->monsterImage->sprite, "Sprites/Monster/" + card->monster->FaceSprite()) << name;
        // The picture's middle is not the frame's plain face: the monster is drawn there.
        const engine::Rect picture =
            engine::ui::ScreenRectOf(card->monsterImage->GetGameObject()).value_or(engine::Rect{});
        int colours = 0;
        engine::sdl::Rgba previous{};
        for (int x = static_cast<int>(picture.x); x < static_cast<int>(picture.x + picture.width); x += 4) {
            const engine::sdl::Rgba pixel =
                offscreen.PixelAt(x, static_cast<int>(picture.y + picture.height / 2));
            // Counts changes between samples four pixels apart, not distinct colours: a row of a,
            // b, a has two changes after its first sample. Alpha is ignored.
            colours += pixel.r != previous.r || pixel.g != previous.g || pixel.b != previous.b ? 1 : 0;
            previous = pixel;
        }
        EXPECT_GT(colours, 4) << name << ": the middle row of its picture is all one colour";
    }
    for (ShowMonsterCard* card : cards) {
        world.Destroy(card->GetGameObject());
    }
    // The handles are counted after one more frame has run with the cards destroyed.
    pump.Step();
    EXPECT_EQ(content.Assets().OpenHandles(), 0u);
}

} // namespace

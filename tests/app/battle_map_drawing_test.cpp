#include "app/components/game_components.h"
#include "app/scoped_text_measurer.h"
#include "engine/game_object.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "tests/support/frame_pump.h"
#include "tests/support/shipped_content.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int Width = 1600;
constexpr int Height = 900;
// Less than half the ground's width when it rests.
constexpr int MiddleHalfWidth = 200;

int Luminance(engine::sdl::Rgba pixel) {
    return (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
}

// The ground of each shipped map as the battle's intro first shows it (four times its size, turned
// almost half round) and as it rests, drawn as the game draws it: its darkest pixel in the middle
// of the screen. A seam between two tiles lets the dark screen through.
class BattleMapDrawingTest : public ::testing::Test {
protected:
    BattleMapDrawingTest() {
        app::RegisterGameComponents(engine::templates::GetComponentRegistry());
        pump_.GetWorld().MainCamera().SetScreenSize(Width, Height);
        pump_.GetWorld().MainCamera().SetOrthographicSize(20.5f);
    }

    int DarkestGround(const std::string& map, float scale, float turn) {
        engine::World& world = pump_.GetWorld();
        engine::GameObject* root = engine::templates::InstantiateAddress(world, map);
        EXPECT_NE(root, nullptr) << map;
        if (root == nullptr) {
            return 0;
        }
        for (engine::GameObject* child : root->Children()) {
            child->SetActive(child->Name() == "Ground");
        }
        root->GetTransform().localScale = {scale, scale, 1};
        root->GetTransform().localRotationZ = turn;
        pump_.Step();
        engine::ui::DrawList list;
        world.BuildDrawList(list);
        offscreen_.Draw(list);
        int darkest = 255;
        for (int y = Height / 4; y < 3 * Height / 4; ++y) {
            for (int x = Width / 2 - MiddleHalfWidth; x < Width / 2 + MiddleHalfWidth; ++x) {
                darkest = std::min(darkest, Luminance(offscreen_.PixelAt(x, y)));
            }
        }
        world.Destroy(*root);
        pump_.Step();
        return darkest;
    }

    support::FramePump pump_;
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    const engine::sdl::SdlFont font_;
    const app::ScopedTextMeasurer measurer_{font_};
    engine::sdl::OffscreenRenderer offscreen_{font_};
};

TEST_F(BattleMapDrawingTest, TheGroundTilesMeetWithoutSeamsAtEveryZoomAndTurnOfTheIntro) {
    for (const char* map : {"Prefabs/Map/Map1", "Prefabs/Map/Map2", "Prefabs/Map/Map3", "Prefabs/Map/Map4"}) {
        SCOPED_TRACE(map);
        const int resting = DarkestGround(map, 4, 0);
        ASSERT_GT(resting, 40) << "the ground's own darkest colour";
        for (const auto& [scale, turn] :
             {std::pair{4.0f, 177.46f}, {2.5f, 66.5f}, {1.3f, 13.0f}, {1.0f, 0.0f}}) {
            EXPECT_GE(DarkestGround(map, scale, turn), resting * 3 / 4)
                << "scale " << scale << ", turn " << turn;
        }
    }
}

} // namespace

#include "app/scoped_text_measurer.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/text.h"
#include "tests/battle/scene/battle_scene_fixture.h"

#include <algorithm>
#include <vector>

namespace {

int Luminance(engine::sdl::Rgba pixel) {
    return (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
}

// The points warning drawn as the game draws it over each shipped map at rest: under its text the
// most common shade is dark, so the bright letters read on light grass as on dark ground.
class BattleWarningDrawingTest : public BattleSceneTest {
protected:
    const engine::sdl::SdlFont font_;
    const app::ScopedTextMeasurer measurer_{font_};
    engine::sdl::OffscreenRenderer offscreen_{font_};
};

TEST_F(BattleWarningDrawingTest, TheNotEnoughPointsWarningStandsOnADarkGroundOnEveryMap) {
    // A stage on each of the four maps.
    for (const int stage : {1, 21, 41, 10}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        AtStage(stage);
        BattleScene& scene = Open();
        Seconds(BattleScene::StartAnimationTime + 0.5f);
        scene.noCostText->SetActive(true);
        ui_.Step();
        engine::ui::DrawList list;
        ui_.World().BuildDrawList(list);
        offscreen_.Draw(list);

        const auto* label = scene.noCostText->GetComponentInChildren<engine::ui::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->GetText().empty());
        const engine::Rect area = engine::ui::ScreenRectOf(label->GetGameObject()).value_or(engine::Rect{});
        ASSERT_GT(area.width * area.height, 100);
        std::vector<int> shades;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                shades.push_back(Luminance(offscreen_.PixelAt(x, y)));
            }
        }
        std::nth_element(shades.begin(), shades.begin() + static_cast<long>(shades.size() / 2), shades.end());
        const int ground = shades[shades.size() / 2];
        const int letters = *std::max_element(shades.begin(), shades.end());
        EXPECT_LE(ground * 3, letters) << "ground " << ground << ", letters " << letters;

        ui_.World().Destroy(*root_);
        root_ = nullptr;
        ui_.Step(3);
    }
}

} // namespace

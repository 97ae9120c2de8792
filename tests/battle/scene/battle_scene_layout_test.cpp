/*
 * Measures the battle scene as it is drawn: panels and cards in screen pixels, castles and units
 * in world units turned into pixels through the camera. The helpers do that conversion so that
 * both kinds can be compared, with y growing downwards on the screen and upwards in the world. The
 * tests open the scene through the shared fixture and wait out the intro before they measure final
 * places, since the panels slide in during it.
 */
#include "battle/scene/enemy_status_parts.h"
#include "battle/units/monster_core_animation.h"
#include "engine/camera.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/rect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "tests/battle/scene/battle_scene_fixture.h"

#include <algorithm>
#include <utility>

namespace {

struct ScreenSize {
    int width;
    int height;
};

// Screen pixels (y down) of a world height under the main camera.
float ScreenY(const engine::Camera& camera, float worldY) {
    const auto height = static_cast<float>(camera.ScreenHeight());
    // The orthographic size is half the visible height in world units. With 1280 pixels and a size
    // of 10, a unit is 64 pixels, and a point 3 above the camera lands at 640 - 192 = 448.
    const float pixelsPerUnit = height / (2 * camera.OrthographicSize());
    return height / 2 - (worldY - camera.Position().y) * pixelsPerUnit;
}

const engine::Rect& ScreenRectOf(const engine::GameObject& object) {
    // The object must have a RectTransform, as the pointer is used unchecked.
    return object.GetComponent<engine::ui::RectTransform>()->ScreenRect();
}

float HalfHeightOf(const CastleCoreAnimation& castle) {
    const auto* sprite = castle.GetGameObject().GetComponent<engine::drawing::SpriteRenderer>();
    // Without a sprite or a set size the castle counts as a point at its position.
    return sprite != nullptr && sprite->drawSize ? sprite->drawSize->y / 2 : 0;
}

// The screen pixels (x) the map's ground spans under the main camera.
std::pair<float, float> GroundOnScreen(const BattleScene& scene, const engine::Camera& camera) {
    // The limits start crossed, so the first ground tile replaces both.
    float left = 1e9f;
    float right = -1e9f;
    // The map is taken to be the first child of the map area, so it must have been loaded by now.
    const engine::GameObject* map = scene.mapArea->Children().front();
    for (const engine::GameObject* part : map->Children()) {
        if (part->Name() != "Ground") {
            continue;
        }
        for (const engine::GameObject* tile : part->Children()) {
            const auto* sprite = tile->GetComponent<engine::drawing::SpriteRenderer>();
            const float half = sprite != nullptr && sprite->drawSize ? sprite->drawSize->x / 2 : 0;
            left = std::min(left, tile->WorldPosition().x - half);
            right = std::max(right, tile->WorldPosition().x + half);
        }
    }
    const auto width = static_cast<float>(camera.ScreenWidth());
    const float pixelsPerUnit = static_cast<float>(camera.ScreenHeight()) / (2 * camera.OrthographicSize());
    // One scale serves both x and y. At 64 pixels a unit on a 720 wide screen, ground from -5 to 5
    // around the camera spans 40 to 680.
    return {width / 2 + (left - camera.Position().x) * pixelsPerUnit,
            width / 2 + (right - camera.Position().x) * pixelsPerUnit};
}

// Portrait phones of two sizes and a taller one, and a wide window.
constexpr ScreenSize Screens[] = {{720, 1280}, {1080, 1920}, {1080, 2400}, {1600, 900}};

TEST_F(BattleSceneTest, TheHandAndTheFieldFitBetweenThePanelsOnEveryScreen) {
    for (const ScreenSize screen : Screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        engine::World& world = ui_.World();
        world.MainCamera().SetScreenSize(screen.width, screen.height);
        // From the second screen on the map is ready at once and the intro starts before the
        // first layout: the panels must still slide in to the screen's edges.
        BattleScene& scene = Open();
        Seconds(BattleScene::StartAnimationTime + 0.5f);
        EXPECT_NEAR(ScreenRectOf(*scene.enemyRenderPanel).y, 0, 1);
        const engine::Rect& cardPanel = ScreenRectOf(*scene.playerRenderPanel);
        EXPECT_NEAR(cardPanel.y + cardPanel.height, static_cast<float>(screen.height), 1);

        for (const BattleCard* card :
             {scene.battleCard1.Get(), scene.battleCard2.Get(), scene.battleCard3.Get(),
              scene.battleCard4.Get(), scene.nextBattleCard.Get()}) {
            const engine::Rect& rect = ScreenRectOf(card->GetGameObject());
            EXPECT_GE(rect.x, 0) << card->GetGameObject().Name();
            EXPECT_LE(rect.x + rect.width, static_cast<float>(screen.width)) << card->GetGameObject().Name();
        }

        // The enemy's summons land up to a whole range less one above its castle; a unit there
        // stands half a unit higher.
        const engine::Camera& camera = world.MainCamera();
        // The bars keep to the field: as wide as its ground, or the screen where the ground is wider.
        const auto [groundLeft, groundRight] = GroundOnScreen(scene, camera);
        const auto width = static_cast<float>(screen.width);
        for (const engine::GameObject* panel :
             {scene.enemyRenderPanel.Get(), scene.playerRenderPanel.Get()}) {
            const engine::Rect& bar = ScreenRectOf(*panel);
            // In a 1600 wide window with ground from 500 to 1100, a bar must lie within 499 to
            // 1101 and be at least 560 wide.
            EXPECT_GE(bar.x + 1, std::max(0.0f, groundLeft)) << panel->Name();
            EXPECT_LE(bar.x + bar.width, std::min(width, groundRight) + 1) << panel->Name();
            EXPECT_GE(bar.width, std::min(width, groundRight - groundLeft) - 40) << panel->Name();
        }
        // For a range of 5 this is 4.6 above the castle: 4 for the farthest summon, half a unit
        // for the unit standing there and a tenth to spare.
        const float enemyTop =
            scene.enemyCastle->GetGameObject().WorldPosition().y + BattleScene::SummonRange - 1 + 0.6f;
        const float playerBottom =
            scene.playerCastle->GetGameObject().WorldPosition().y - HalfHeightOf(*scene.playerCastle);
        const engine::Rect& enemyPanel = ScreenRectOf(scene.enemyStatusParts->GetGameObject());
        // Screen y grows downwards, so lying below the enemy panel means a larger value than its
        // lower edge.
        EXPECT_GE(ScreenY(camera, enemyTop), enemyPanel.y + enemyPanel.height) << "below the enemy panel";
        EXPECT_LE(ScreenY(camera, playerBottom), cardPanel.y) << "above the card panel";

        // The next round opens its own scene, so this one is taken down first and given three
        // frames to go. Clearing root_ leaves the fixture's destructor nothing to destroy a second
        // time.
        world.Destroy(*root_);
        root_ = nullptr;
        ui_.Step(3);
    }
}

TEST_F(BattleSceneTest, ThePanelsShowFirstBesideTheScreenAndSlideInToTheirPlaces) {
    // Open() would step on until the castles stand and could run into the slide, so the scene is
    // just instantiated and given one frame.
    BattleScene& scene = Instantiate();
    ui_.Step();
    const float enemyFirst = ScreenRectOf(*scene.enemyRenderPanel).x;
    const float playerFirst = ScreenRectOf(*scene.playerRenderPanel).x;
    Seconds(BattleScene::StartAnimationTime + 0.5f);
    EXPECT_LT(enemyFirst, ScreenRectOf(*scene.enemyRenderPanel).x - 100) << "in from the left";
    EXPECT_GT(playerFirst, ScreenRectOf(*scene.playerRenderPanel).x + 100) << "in from the right";
}

TEST_F(BattleSceneTest, UnitsReadOnAPhoneAndTheirFlagsTellTheSides) {
    BattleScene& scene = Open();
    Seconds(BattleScene::StartAnimationTime + 0.5f);
    const engine::Vector3 middle = (scene.playerCastle->GetGameObject().WorldPosition() +
                                    scene.enemyCastle->GetGameObject().WorldPosition()) *
                                   0.5f;
    // Both units come from the same card at the same spot and differ in their goal: a unit sent at
    // the enemy's castle is the player's.
    scene.Summon(scene.monsterCards[0], middle, scene.enemyCastle.Get(), 1)
        .BindTo(scene.OwnerLifetime())
        .Forget();
    scene.Summon(scene.monsterCards[0], middle, scene.playerCastle.Get(), 1)
        .BindTo(scene.OwnerLifetime())
        .Forget();
    Seconds(BattleScene::SummonTime + 0.5f);

    const engine::Camera& camera = ui_.World().MainCamera();
    const float pixelsPerUnit = static_cast<float>(camera.ScreenHeight()) / (2 * camera.OrthographicSize());
    // The flags as drawn: a canvas in the world is laid out when it is drawn.
    ui_.World().Drawing().LayOut();
    int enemies = 0;
    int players = 0;
    for (engine::GameObject* object : scene.monsterArea->Children()) {
        const auto* unit = object->GetComponent<MonsterCoreAnimation>();
        if (unit == nullptr) {
            continue;
        }
        const bool enemy = unit->goalObject.Get() == scene.playerCastle.Get();
        (enemy ? enemies : players) += 1;
        SCOPED_TRACE(enemy ? "the enemy's unit" : "the player's unit");
        const auto* sprite = object->GetComponent<engine::drawing::SpriteRenderer>();
        ASSERT_TRUE(sprite != nullptr && sprite->drawSize);
        // A finger's width on a 720-pixel-wide phone.
        EXPECT_GE(sprite->drawSize->y * pixelsPerUnit, 56);

        ASSERT_TRUE(unit->levelFlagImage && unit->levelLavelText);
        EXPECT_TRUE(unit->levelFlagImage->GetGameObject().ActiveInHierarchy());
        const engine::Rect& flag = ScreenRectOf(unit->levelFlagImage->GetGameObject());
        EXPECT_GE(flag.height, 24) << "the flag shows at that size";
        const engine::Color color = unit->levelFlagImage->color;
        // Blue is judged by channel limits, not by an exact colour. Comparing it with the side
        // checks both ways: the enemy's flag must be blue and the player's must not.
        const bool blue = color.b > 0.9f && color.r < 0.1f && color.g < 0.2f;
        EXPECT_EQ(blue, enemy) << "only the enemy's units fly the blue flag";
        const engine::Color level = unit->levelLavelText->color;
        // The red channel stands in for brightness here: above half counts as light text.
        EXPECT_EQ(level.r > 0.5f, enemy) << "the level reads light on blue, dark on white";
        EXPECT_EQ(unit->levelLavelText->GetText(), std::to_string(scene.monsterCards[0]->Level()));
    }
    // Without these counts the test would also pass if the loop met no unit.
    EXPECT_GE(enemies, 1);
    EXPECT_GE(players, 1);
}

} // namespace

/*
 * Checks by scene name where the banner may show: four scenes must refuse it and four must allow
 * it, with the failing name printed.
 */
#include "app/game_scenes.h"
#include "engine/world.h"

#include <gtest/gtest.h>

namespace {

TEST(GameScenesTest, TheBannerStaysOutOfTheSplashTitleBattleAndShopScenes) {
    engine::World world;
    const app::GameScenes scenes(world);
    for (const char* scene : {"SplashScene", "TitleScene", "BattleScene", "ShopScene"}) {
        EXPECT_FALSE(scenes.ShowsBanner(scene)) << scene;
    }
    for (const char* scene : {"MainScene", "DeckScene", "BuildingScene", "SettingScene"}) {
        EXPECT_TRUE(scenes.ShowsBanner(scene)) << scene;
    }
}

} // namespace

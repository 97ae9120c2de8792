#pragma once

#include <array>

namespace engine {
class World;
}

namespace app {

// The scene every run starts in.
inline constexpr const char* FirstSceneName = "SplashScene";
inline constexpr const char* TitleSceneName = "TitleScene";
// The screens under the shared header and footer.
inline constexpr std::array<const char*, 5> HomeScenes{"MainScene", "DeckScene", "BuildingScene", "ShopScene",
                                                       "SettingScene"};

// The templates the scenes are built from: each one's own, named after it in this folder (the
// battle's is its own), and the home screens' header and footer.
inline constexpr const char* SceneFolder = "Prefabs/Scenes/";
inline constexpr const char* HeaderTemplate = "Prefabs/Home/Header";
inline constexpr const char* FooterTemplate = "Prefabs/Home/Footer";

// Every scene of the game, by name.
void RegisterGameScenes(engine::World& world);

} // namespace app

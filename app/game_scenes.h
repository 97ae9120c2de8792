#pragma once

namespace engine {
class World;
}

namespace app {

// The scene every run starts in.
inline constexpr const char* FirstSceneName = "SplashScene";

// Every scene of the game, by name.
void RegisterGameScenes(engine::World& world);

} // namespace app

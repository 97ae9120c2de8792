#pragma once

#include "state/services/scene_port.h"

namespace engine {
class World;
}

namespace app {

// The scene every run starts in.
inline constexpr const char* FirstSceneName = "SplashScene";

// Every screen of the game, by its scene's name; the first starts the driver and the managers.
void RegisterGameScenes(engine::World& world);

// The scenes of the game as the rules and the driver reach them: changes through the scene fader
// (or at the end of the frame before the fader exists), and the banner policy each screen's
// registration declares (a scene no screen registers keeps the banner).
class GameScenes final : public services::ScenePort {
public:
    explicit GameScenes(engine::World& world) : world_(world) {}

    void LoadScene(const std::string& scene, float fadeSeconds) override;
    bool ShowsBanner(std::string_view scene) const override;

private:
    engine::World& world_;
};

} // namespace app

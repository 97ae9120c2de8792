#pragma once

#include <string>
#include <string_view>

namespace services {

// The game's scenes as the rules and the driver reach them: changes through the fader, and what
// each screen's registration declares.
class ScenePort {
public:
    virtual ~ScenePort() = default;
    // Fades out over fadeSeconds, loads the scene and fades back in.
    virtual void LoadScene(const std::string& scene, float fadeSeconds) = 0;
    // Whether the bottom banner may show over the scene.
    virtual bool ShowsBanner(std::string_view scene) const = 0;
};

// No screens: no scene change, and no scene keeps the banner out.
class NullScenes final : public ScenePort {
public:
    void LoadScene(const std::string&, float) override {}
    bool ShowsBanner(std::string_view) const override { return true; }
};

} // namespace services

#pragma once

#include "engine/world.h"
#include "state/services/services.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Keeps the scene changes asked for, with the frame of the world they were asked on, and keeps
// the banner out of the scenes the test names.
class RecordingScenes final : public services::ScenePort {
public:
    struct Load {
        std::string scene;
        float fadeSeconds;
        std::uint64_t frame;
        friend bool operator==(const Load&, const Load&) = default;
    };

    explicit RecordingScenes(const engine::World& world) : world_(world) {}
    ~RecordingScenes() override { services::Services::Uninstall(*this); }

    void LoadScene(const std::string& scene, float fadeSeconds) override {
        loads.push_back({scene, fadeSeconds, world_.FrameCount()});
    }
    bool ShowsBanner(std::string_view scene) const override {
        return !withoutBanner.contains(std::string(scene));
    }

    std::vector<Load> loads;
    std::set<std::string> withoutBanner;

private:
    const engine::World& world_;
};

} // namespace support

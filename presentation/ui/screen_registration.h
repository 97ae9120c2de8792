#pragma once

#include <string_view>

namespace engine {
class World;
namespace templates {
class ComponentRegistry;
}
} // namespace engine

// What one screen declares beside its class: its scene and template, the behaviours that template
// names, the bars drawn over it and whether the bottom banner may show over it. The game lists its
// screens' registrations (app/game_scenes.cpp) and builds their scenes from them.
struct ScreenRegistration {
    enum class Banner { Shown, Hidden };
    // Templates drawn over the screen's canvas, each from an address of its own; empty for none.
    struct Chrome {
        std::string_view header;
        std::string_view footer;
    };

    std::string_view sceneName;
    std::string_view templateAddress;
    Chrome chrome;
    Banner banner;
    // Registers the behaviours the screen's template names under their names; null for none.
    void (*registerComponents)(engine::templates::ComponentRegistry& registry);

    bool ShowsBanner() const { return banner == Banner::Shown; }
    // The screen's template, then its chrome over the template's root and, where the banner shows,
    // the lift of its main panel above the banner; nothing more when the template cannot be made.
    void Build(engine::World& world) const;
};

#pragma once

#include "app/script/script_host.h"
#include "engine/ui/draw_list.h"

#include <functional>

namespace app {

// The script host over the running game: its world, the UI's screen rects and texts, and
// screenshots drawn from the world's draw list by the front end's `save`.
class GameScriptHost final : public ScriptHost {
public:
    using SaveDrawList =
        std::function<std::optional<std::string>(const engine::ui::DrawList&, const std::filesystem::path&)>;

    GameScriptHost(engine::World& world, SaveDrawList save);

    engine::World& GetWorld() override { return world_; }
    std::optional<engine::Rect> ScreenRectOf(const engine::GameObject& object) const override;
    std::optional<std::string> TextOf(const engine::GameObject& object) const override;
    engine::Vector2 CanvasToScreen(engine::Vector2 canvasPoint) const override;
    std::optional<std::string> SaveScreenshot(const std::filesystem::path& file) override;

private:
    engine::World& world_;
    SaveDrawList save_;
    engine::ui::DrawList list_;
};

} // namespace app

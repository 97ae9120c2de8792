/*
 * Answers a script run's questions from the world's laid-out UI and hands its screenshots to the
 * front end's save function. ScreenRectOf and CanvasToScreen both give screen pixels, so their
 * results can be used as pointer positions. The world is held by reference and must outlive the
 * host.
 */
#include "app/script/game_script_host.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "engine/world.h"

namespace app {

GameScriptHost::GameScriptHost(engine::World& world, SaveDrawList save)
    : world_(world), save_(std::move(save)) {}

std::optional<engine::Rect> GameScriptHost::ScreenRectOf(const engine::GameObject& object) const {
    return engine::ui::ScreenRectOf(object);
}

std::optional<std::string> GameScriptHost::TextOf(const engine::GameObject& object) const {
    const auto* text = object.GetComponent<engine::ui::Text>();
    if (text == nullptr) {
        return std::nullopt;
    }
    return text->GetText();
}

engine::Vector2 GameScriptHost::CanvasToScreen(engine::Vector2 canvasPoint) const {
    // The front-most screen canvas: the last one laid out.
    const std::vector<engine::ui::UiNode>& nodes = world_.Drawing().Nodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const auto* canvas = node->object->GetComponent<engine::ui::Canvas>();
        const auto area = canvas != nullptr && canvas->renderMode == engine::ui::CanvasRenderMode::ScreenSpace
                              ? engine::ui::ScreenRectOf(*node->object)
                              : std::nullopt;
        // A canvas of another render mode, or one without a rectangle, is passed over and the
        // search goes on towards the back.
        if (area) {
            // With the area at (100, 0) and a scale factor of 2, the canvas point (30, 40) lands
            // on (160, 80).
            return engine::Vector2{area->x, area->y} + canvasPoint * canvas->ScaleFactor();
        }
    }
    return canvasPoint;
}

std::optional<std::string> GameScriptHost::SaveScreenshot(const std::filesystem::path& file) {
    world_.BuildDrawList(list_);
    return save_(list_, file);
}

} // namespace app

#pragma once

#include "engine/rect.h"
#include "engine/vector.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace app {

// What a script run reads from the game beyond its world: where objects are on screen, the text
// they show, the canvas, and the pictures it takes.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual engine::World& GetWorld() = 0;
    // The object's rectangle in screen pixels; nothing when it has no place on screen.
    virtual std::optional<engine::Rect> ScreenRectOf(const engine::GameObject& object) const = 0;
    // The text the object's text widget shows; nothing when it has none.
    virtual std::optional<std::string> TextOf(const engine::GameObject& object) const = 0;
    // A point of the front-most screen canvas (canvas units from its top left, y down) in screen
    // pixels; without a canvas the point is taken as screen pixels.
    virtual engine::Vector2 CanvasToScreen(engine::Vector2 canvasPoint) const = 0;
    // The screen as it stands, as a PNG file; the reason when it could not be written.
    virtual std::optional<std::string> SaveScreenshot(const std::filesystem::path& file) = 0;
};

} // namespace app

#include "engine/drawing/drawing_system.h"

#include "engine/camera.h"
#include "engine/input.h"

namespace engine::drawing {

DrawingSystem::DrawingSystem(const Camera& camera, const Input& input) : camera_(camera), input_(input) {}

void DrawingSystem::Add(Component& /*component*/) {}

void DrawingSystem::RemoveDestroying() {}

void DrawingSystem::BeginFrame() {
    LayOut();
}

void DrawingSystem::LayOut() {}

void DrawingSystem::Build(ui::DrawList& list) {
    LayOut();
    list.Clear();
    list.screenWidth = camera_.ScreenWidth();
    list.screenHeight = camera_.ScreenHeight();
}

void DrawingSystem::RaycastAll(Vector2 /*screenPoint*/, std::vector<GameObject*>& hits) const {
    hits.clear();
}

std::optional<ClickTarget*> DrawingSystem::ClickTargetAt(Vector2 /*screenPoint*/) const {
    return std::nullopt;
}

Vector2 DrawingSystem::ScreenSize() const {
    return {static_cast<float>(camera_.ScreenWidth()), static_cast<float>(camera_.ScreenHeight())};
}

Rect DrawingSystem::SafeArea() const {
    const Vector2 size = ScreenSize();
    return {insets_.left, insets_.top, size.x - insets_.left - insets_.right,
            size.y - insets_.top - insets_.bottom};
}

} // namespace engine::drawing

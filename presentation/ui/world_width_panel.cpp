/*
 * Turns a width in world units into a share of the screen width and spreads the panel's anchors
 * evenly about the middle.
 */
#include "presentation/ui/world_width_panel.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

#include <algorithm>

void WorldWidthPanel::Update() {
    auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    const engine::Camera& camera = GetWorld().MainCamera();
    const auto width = static_cast<float>(camera.ScreenWidth());
    const auto height = static_cast<float>(camera.ScreenHeight());
    if (rect == nullptr || worldWidth <= 0 || width < 1 || height < 1 || camera.OrthographicSize() <= 0) {
        return;
    }
    // The orthographic size is half the visible height: size 5 on 1000 pixels gives 100 per unit,
    // so 4 units on an 800 pixel width make a share of 0.5 and anchors 0.25 and 0.75.
    const float pixelsPerUnit = height / (2 * camera.OrthographicSize());
    const float share = std::min(1.0f, worldWidth * pixelsPerUnit / width);
    rect->anchorMin.x = 0.5f - share / 2;
    rect->anchorMax.x = 0.5f + share / 2;
}

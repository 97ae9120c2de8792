/*
 * Turns the screen's safe area into anchor fractions on the panel's own rect. Update decides
 * whether to fit at all, and marks the panel as set only after a fit, so an early return leaves
 * the next frame free to try again.
 */
#include "presentation/ui/safe_area_panel.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "state/config/settings.h"

namespace {

// The desktop has no device orientation to report.
constexpr int CurrentOrientation = 0;

} // namespace

void SafeAreaPanel::Update() {
    if (isSet && Settings::ProductionMode) {
        return;
    }
    if (!Settings::ProductionMode && !Settings::UseSafeMode) {
        return;
    }
    if (CurrentOrientation != 0 && CurrentOrientation == postOrientation) {
        return;
    }
    auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    const engine::Vector2 screen = GetWorld().Drawing().ScreenSize();
    if (rect == nullptr || screen.x < 1 || screen.y < 1) {
        return;
    }
    postOrientation = CurrentOrientation;
    // The safe area in pixels from the screen's lower left, as anchors count.
    const engine::Rect safe = GetWorld().Drawing().SafeArea();
    const float xMin = safe.x;
    const float xMax = safe.x + safe.width;
    // The safe area's y counts down from the top, so it is flipped: on a screen 2000 high, y 100
    // and height 1850 give yMin 50 and yMax 1900, anchors 0.025 and 0.95.
    const float yMin = screen.y - (safe.y + safe.height);
    const float yMax = screen.y - safe.y;
    rect->sizeDelta = {0, 0};
    rect->anchorMax = {xMax / screen.x, yMax / screen.y};
    rect->anchorMin = {xMin / screen.x, yMin / screen.y};
    isSet = true;
}

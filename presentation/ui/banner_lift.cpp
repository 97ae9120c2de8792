/*
 * Moves the panel's lower edge and the footer by the change since the last lift, so repeating the
 * same offset moves nothing.
 */
#include "presentation/ui/banner_lift.h"

#include "engine/game_object.h"

void BannerLift::SetOffsetMin(engine::Vector2 offsetMin) {
    const float rise = offsetMin.y - lift_;
    lift_ = offsetMin.y;
    if (auto* panel = GetGameObject().GetComponent<engine::ui::RectTransform>()) {
        const engine::Vector2 panelMin = panel->OffsetMin();
        panel->SetOffsetMin({panelMin.x, panelMin.y + rise});
    }
    if (footer) {
        footer->anchoredPosition.y += rise;
    }
}

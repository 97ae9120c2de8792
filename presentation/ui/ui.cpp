/*
 * Finds the shared canvas objects, lays rects out by anchors and offsets, and answers what lies
 * under the pointer. The control tests build on one another: camera control is the opposite of a
 * touch on the UI, while field control also needs an empty raycast and a camera not in use. They
 * keep no state here; PlayerStatus holds the camera flag.
 */
#include "presentation/ui/ui.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "presentation/ui/game_object_extentions.h"
#include "state/startup/player_status.h"

#include <algorithm>

engine::GameObject* UI::BaseUIObject(const engine::World& world) {
    return world.Find("MainPanel");
}

engine::GameObject* UI::MainCanvasObject(const engine::World& world) {
    engine::GameObject* canvas = world.Find("MainCanvas");
    return canvas != nullptr ? canvas : BaseUIObject(world);
}

// The arguments are inward insets, hence the negated right and top: 10, 20, 30, 40 become
// offsetMin (10, 40) and offsetMax (-30, -20).
void UI::SetStretchedRectOffset(engine::ui::RectTransform& rect, float left, float top, float right,
                                float bottom) {
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({-right, -top});
}

void UI::SetSafeAreaSize(const engine::World& world, engine::ui::RectTransform& target, bool insertMargin) {
    const engine::GameObject* safeArea = world.Find("SafeArea");
    const auto* safeRect =
        safeArea != nullptr ? safeArea->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (safeRect == nullptr) {
        return;
    }
    target.sizeDelta = safeRect->sizeDelta;
    target.anchorMax = safeRect->anchorMax;
    target.anchorMin = safeRect->anchorMin;
    if (insertMargin) {
        // Set after the anchors, because offsets are measured from them; the margin replaces the
        // size copied above.
        target.SetOffsetMin({20, 20});
        target.SetOffsetMax({-20, -20});
    }
}

void UI::SetParentSize(engine::ui::RectTransform* rect) {
    if (rect == nullptr) {
        return;
    }
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->pivot = {0.5f, 0.5f};
    engine::Transform& transform = rect->GetGameObject().GetTransform();
    // Rotation and scale are reset too, since either would keep a stretched rect from covering its
    // parent.
    transform.localRotationZ = 0;
    transform.localScale = {1, 1, 1};
}

engine::GameObject& UI::Clone(const engine::GameObject& go) {
    return GameObjectExtentions::Clone(go);
}

std::vector<engine::GameObject*> UI::GetTapGameObjects(engine::World& world) {
    std::vector<engine::GameObject*> hits;
    world.Drawing().RaycastAll(world.GetInput().PointerPosition(), hits);
    return hits;
}

// Takes the first hit as the front one, so it relies on the order RaycastAll fills the list in.
bool UI::IsTapFrontGameObject(engine::World& world, const engine::GameObject* target) {
    const std::vector<engine::GameObject*> hits = GetTapGameObjects(world);
    return !hits.empty() && hits.front() == target;
}

bool UI::IsTapGameObject(engine::World& world, const engine::GameObject* target) {
    const std::vector<engine::GameObject*> hits = GetTapGameObjects(world);
    return std::find(hits.begin(), hits.end(), target) != hits.end();
}

bool UI::IsPointerOverGameObject(engine::World& world) {
    // The mouse is the one finger: it touches while pressed, and in the frames it goes down or up.
    const engine::Input& input = world.GetInput();
    // A pointer merely hovering over the UI doesn't count, so IsCameraControll stays true until it
    // is pressed.
    const bool touching = input.PointerHeld() || input.PointerDown() || input.PointerUp();
    return touching && world.Drawing().PointerOverUi(input.PointerPosition());
}

bool UI::IsCameraControll(engine::World& world) {
    return !IsPointerOverGameObject(world);
}

bool UI::IsFieldControll(engine::World& world) {
    if (IsPointerOverGameObject(world) || PlayerStatus::UsingCamera) {
        return false;
    }
    // Any object hit by the raycast, not only UI, keeps the field from taking the input.
    return GetTapGameObjects(world).empty();
}

bool UI::IsUIControll() {
    return !PlayerStatus::UsingCamera;
}

/*
 * Looks the canvas up afresh on each call; a missing object and one without a Canvas component
 * both give the default resolution.
 */
#include "presentation/ui/reference_resolution.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

engine::Vector2 ReferenceResolution(const engine::World& world) {
    const engine::GameObject* mainCanvas = world.Find("MainCanvas");
    const auto* canvas = mainCanvas != nullptr ? mainCanvas->GetComponent<engine::ui::Canvas>() : nullptr;
    return canvas != nullptr ? canvas->referenceResolution : engine::ui::Canvas::DefaultReferenceResolution;
}

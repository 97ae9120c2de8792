#pragma once

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

#include <string>

namespace support {

// Where a test's UI object sits in its parent, as authored.
struct RectSpec {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition;
    engine::Vector2 sizeDelta{100, 100};
};

// A screen canvas of the reference resolution on a world whose screen is set to the given size.
inline engine::GameObject& MakeScreenCanvas(engine::World& world, int screenWidth, int screenHeight,
                                            engine::Vector2 reference = {1280, 1920}) {
    world.MainCamera().SetScreenSize(screenWidth, screenHeight);
    engine::GameObject& object = world.CreateObject("Canvas");
    object.AddComponent<engine::ui::RectTransform>();
    object.AddComponent<engine::ui::Canvas>().referenceResolution = reference;
    return object;
}

inline engine::GameObject& MakeUiObject(engine::World& world, engine::GameObject& parent, std::string name,
                                        const RectSpec& spec = {}) {
    engine::GameObject& object = world.CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = spec.anchorMin;
    rect.anchorMax = spec.anchorMax;
    rect.pivot = spec.pivot;
    rect.anchoredPosition = spec.anchoredPosition;
    rect.sizeDelta = spec.sizeDelta;
    return object;
}

} // namespace support

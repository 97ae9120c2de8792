#pragma once

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/vector.h"
#include "engine/world.h"

#include <string>

// A UI object centred in its parent at a canvas offset, the way the benchmarks build screens.
inline engine::GameObject& PlaceUiObject(engine::World& world, engine::GameObject& parent,
                                         const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return object;
}

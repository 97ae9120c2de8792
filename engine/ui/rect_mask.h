#pragma once

#include "engine/component.h"

namespace engine::ui {

// Clips everything under its object to the object's rect, in drawing and in raycasts.
class RectMask final : public Component {};

} // namespace engine::ui

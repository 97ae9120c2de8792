#pragma once

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/drawing/drawer.h"

namespace engine::ui {

// A UI element that draws (image, text): its colour, and whether a UI raycast can hit it.
// Disabling it hides it and takes it out of raycasts; its children still draw.
class Graphic : public Behaviour, public drawing::Drawer {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    bool Draws() const override { return Enabled(); }
};

} // namespace engine::ui

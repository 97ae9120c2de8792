#pragma once

#include "engine/vector.h"

// The main panel of a screen, which is lifted above the banner: the bottom-left offset of its
// rectangle. The UI toolkit's rectangle component implements it.
class LiftablePanel {
public:
    virtual ~LiftablePanel() = default;
    virtual engine::Vector2 OffsetMin() const = 0;
    virtual void SetOffsetMin(engine::Vector2 offsetMin) = 0;
};

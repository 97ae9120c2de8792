#pragma once

#include "engine/behaviour.h"

// Keeps its UI panel, centred, no wider than a span of the world as the main camera shows it (the
// battle's bars over the field): every frame, by its horizontal anchors. On a screen narrower than
// the span the panel keeps the screen's width.
class WorldWidthPanel final : public engine::Behaviour {
public:
    // World units; none (0) leaves the anchors as they are.
    float worldWidth = 0;

protected:
    void Update() override;
};

#pragma once

#include "engine/component.h"
#include "engine/vector.h"

namespace engine::ui {

// Keeps a rect's content whole where its anchors give it less room than the content needs: the
// rect keeps its place on screen, while its children are laid out in a rect of at least
// `contentSize` and drawn scaled down, alike in both directions, into the room there is.
class ScaleToFit final : public Component {
public:
    // Canvas units; 0 in a direction asks for nothing there.
    Vector2 contentSize;

    // The scale (at most 1) that fits the content into a rect of this size; 1 for an empty rect.
    float FactorFor(Vector2 size) const;
};

} // namespace engine::ui

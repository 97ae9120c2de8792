#pragma once

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/drawing/drawer.h"
#include "engine/vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::drawing {

enum class SpriteMaskInteraction {
    None,
    // Shown only where the sprite mask on the same object is opaque.
    VisibleInsideMask,
};

bool FromName(std::string_view name, SpriteMaskInteraction& value);

// A sprite drawn in the world at its object's position, one world unit per sprite's
// pixelsPerUnit pixels, about the sprite's pivot.
class SpriteRenderer final : public Behaviour, public Drawer {
public:
    // A sprite's address; none draws nothing.
    std::string sprite;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool flipX = false;
    // World units; none: the sprite's own size.
    std::optional<Vector2> drawSize;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    // Drawn in the sprite's place when set, the sprite's size and pivot kept (a replacement texture).
    std::string textureOverride;

    // The size drawn in world units (zero without a readable sprite).
    Vector2 Size() const;

    bool Draws() const override { return Enabled() && !sprite.empty(); }
    int SortingOrder() const override { return sortingOrder; }
    void AppendDrawCommands(const DrawContext& context) override;
};

// Its sprite's opaque pixels are where renderers of its object with VisibleInsideMask show, placed
// about its sprite's pivot at the renderer's draw size. A mask without a sprite of its
// own uses the renderer's.
class SpriteMask final : public Component {
public:
    std::string sprite;
};

} // namespace engine::drawing

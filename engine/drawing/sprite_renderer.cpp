#include "engine/drawing/sprite_renderer.h"

#include "engine/enum_names.h"
#include "engine/game_object.h"
#include "engine/sprites/sprite_library.h"
#include "engine/world.h"

namespace engine::drawing {

bool FromName(std::string_view name, SpriteMaskInteraction& value) {
    return FromNameIn<SpriteMaskInteraction>(
        {{SpriteMaskInteraction::None, "None"},
         {SpriteMaskInteraction::VisibleInsideMask, "VisibleInsideMask"}},
        name, value);
}
namespace {

Vector2 SizeOf(const sprites::Sprite& sprite, const std::optional<Vector2>& drawSize) {
    if (drawSize) {
        return *drawSize;
    }
    return {sprite.size.x / sprite.pixelsPerUnit, sprite.size.y / sprite.pixelsPerUnit};
}

Rect LocalBounds(const sprites::Sprite& sprite, Vector2 size) {
    return {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
}

// The mask's screen rect in the frame of the drawn quad before its rotation: both laid out
// unturned, then moved with the quad's rect, which a rotation shifts about the object's origin.
Rect MaskArea(const ScreenPlacement& placement, const Rect& drawn, const Rect& destination,
              const Rect& masked) {
    ScreenPlacement unturned = placement;
    unturned.rotation = 0;
    const Rect drawnUnturned = unturned.ScreenRectOf(drawn);
    Rect area = unturned.ScreenRectOf(masked);
    area.x += destination.x - drawnUnturned.x;
    area.y += destination.y - drawnUnturned.y;
    return area;
}

} // namespace

Vector2 SpriteRenderer::Size() const {
    const sprites::Sprite* found = GetWorld().Drawing().Sprites().Find(sprite);
    return found != nullptr ? SizeOf(*found, drawSize) : drawSize.value_or(Vector2{});
}

void SpriteRenderer::AppendDrawCommands(const DrawContext& context) {
    const sprites::Sprite* found = context.sprites.Find(sprite);
    if (found == nullptr) {
        return;
    }
    const Rect drawn = LocalBounds(*found, SizeOf(*found, drawSize));
    ui::DrawCommand command;
    command.kind = ui::DrawCommand::Kind::Quad;
    command.quad.spriteAddress = textureOverride.empty() ? found->address : textureOverride;
    command.quad.destination = context.placement.ScreenRectOf(drawn);
    command.quad.color = color;
    command.quad.rotation = context.placement.rotation;
    command.quad.flipX = flipX != (context.placement.scale.x < 0);
    if (maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        const auto* mask = GetGameObject().GetComponent<SpriteMask>();
        const sprites::Sprite* maskSprite = mask != nullptr ? context.sprites.Find(mask->sprite) : nullptr;
        if (mask != nullptr && maskSprite == nullptr) {
            maskSprite = found;
        }
        // Outside any mask a renderer that shows only inside one shows nothing.
        if (maskSprite == nullptr) {
            return;
        }
        // At the renderer's size, so the mask outlines the frame as it was on screen.
        const Rect masked = LocalBounds(*maskSprite, SizeOf(*maskSprite, drawSize));
        command.quad.mask = {maskSprite->address,
                             MaskArea(context.placement, drawn, command.quad.destination, masked)};
    }
    context.list.commands.push_back(std::move(command));
}

} // namespace engine::drawing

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
    std::optional<Rect> clip;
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
        clip = context.placement.ScreenRectOf(LocalBounds(*maskSprite, SizeOf(*maskSprite, std::nullopt)));
    }
    if (clip) {
        ui::DrawCommand push;
        push.kind = ui::DrawCommand::Kind::Clip;
        push.clip = {*clip, true};
        context.list.commands.push_back(push);
    }
    ui::DrawCommand command;
    command.kind = ui::DrawCommand::Kind::Quad;
    command.quad.spriteAddress = found->address;
    command.quad.destination = context.placement.ScreenRectOf(LocalBounds(*found, SizeOf(*found, drawSize)));
    command.quad.color = color;
    command.quad.rotation = context.placement.rotation;
    command.quad.flipX = flipX != (context.placement.scale.x < 0);
    context.list.commands.push_back(std::move(command));
    if (clip) {
        ui::DrawCommand pop;
        pop.kind = ui::DrawCommand::Kind::Clip;
        pop.clip = {*clip, false};
        context.list.commands.push_back(pop);
    }
}

} // namespace engine::drawing

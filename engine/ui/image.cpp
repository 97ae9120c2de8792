/*
 * Turns an image component into draw quads in screen pixels. AppendDrawCommands settles the tint
 * and the screen rect, looks up the sprite and picks a path by image type: nine pieces for a
 * sliced sprite, a cut quad for a filled one, otherwise one quad showing the whole sprite. All
 * paths end in AppendQuad, which drops quads without area.
 */
#include "engine/ui/image.h"

#include "engine/enum_names.h"
#include "engine/game_object.h"
#include "engine/sprites/sprite_library.h"
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool FromName(std::string_view name, ImageType& value) {
    return FromNameIn<ImageType>(
        {{ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}}, name,
        value);
}

bool FromName(std::string_view name, FillMethod& value) {
    return FromNameIn<FillMethod>(
        {{FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}}, name, value);
}

bool FromName(std::string_view name, ImageMaterial& value) {
    return FromNameIn<ImageMaterial>({{ImageMaterial::Default, "Default"}, {ImageMaterial::Focus, "Focus"}},
                                     name, value);
}
namespace {

// Alpha is multiplied too: an image at alpha 0.8 tinted by a colour at alpha 0.5 is drawn at 0.4.
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Rect FitAspect(const Rect& area, Vector2 spriteSize) {
    // An empty sprite or area has no ratio to keep, and a sprite size of 0 would be divided by
    // below.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || area.width <= 0 || area.height <= 0) {
        return area;
    }
    // The smaller ratio keeps the whole sprite inside: a 100 by 50 sprite in a 200 by 200 area
    // doubles to 200 by 100, with 50 left free above and below.
    const float scale = std::min(area.width / spriteSize.x, area.height / spriteSize.y);
    const float width = spriteSize.x * scale;
    const float height = spriteSize.y * scale;
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

void AppendQuad(DrawList& list, const std::string& sprite, Rect destination, Rect source, Color color,
                float rotation) {
    // Lets callers pass pieces that came out empty, such as the strip of a border of 0 or a fill
    // amount of 0.
    if (destination.width <= 0 || destination.height <= 0) {
        return;
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Quad;
    command.quad = {sprite, destination, source, color, rotation, false, {}};
    list.commands.push_back(std::move(command));
}

// Nine pieces: the border keeps its size on screen (shrunk together when the rect is smaller).
void AppendSliced(DrawList& list, const sprites::Sprite& sprite, Rect destination, float scale, Color color,
                  float rotation) {
    const sprites::SpriteBorder& border = sprite.border;
    float left = border.left * scale;
    float right = border.right * scale;
    float top = border.top * scale;
    float bottom = border.bottom * scale;
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which leaves no middle column.
    // The second test keeps a sum of 0 from being divided by.
    if (left + right > destination.width && left + right > 0) {
        const float shrink = destination.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    // Shrunk apart from the width, so a wide, flat rect squeezes only its top and bottom borders.
    if (top + bottom > destination.height && top + bottom > 0) {
        const float shrink = destination.height / (top + bottom);
        top *= shrink;
        bottom *= shrink;
    }
    const float xs[4] = {destination.x, destination.x + left, destination.x + destination.width - right,
                         destination.x + destination.width};
    const float ys[4] = {destination.y, destination.y + top, destination.y + destination.height - bottom,
                         destination.y + destination.height};
    // Cuts the sprite by its authored border, not the scaled or shrunk one: a border of 16 in a
    // sprite 64 wide cuts at 0.25. A squeezed border therefore still shows all of its art.
    const float us[4] = {0, border.left / sprite.size.x, 1 - border.right / sprite.size.x, 1};
    const float vs[4] = {0, border.top / sprite.size.y, 1 - border.bottom / sprite.size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AppendQuad(list, sprite.address,
                       {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                       {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, color,
                       rotation);
        }
    }
}

} // namespace

void Image::AppendDrawCommands(const drawing::DrawContext& context) {
    Color tint = color;
    // At most one of the button's colours applies; a button that is not interactable takes the
    // disabled one even while pressed.
    if (const auto* button = GetGameObject().GetComponent<Button>()) {
        if (!button->Interactable()) {
            tint = Multiply(tint, button->disabledColor);
        } else if (button->Pressed()) {
            tint = Multiply(tint, button->pressedColor);
        }
    }
    const Rect area = context.placement.ScreenRectOf(context.localRect);
    const float rotation = context.placement.rotation;
    const sprites::Sprite* found = context.sprites.Find(sprite);
    // An empty address makes a plain fill, so an image whose sprite is not found shows as a solid
    // rect in its tint.
    if (found == nullptr) {
        AppendQuad(context.list, "", area, {0, 0, 1, 1}, tint, rotation);
        return;
    }
    // A mirrored placement has a negative scale, while border widths must stay positive.
    const float scale = std::abs(context.placement.scale.y);
    switch (type) {
    case ImageType::Sliced:
        // AppendSliced divides by the sprite's size, so an empty size must not reach it. Such a
        // sprite, or one without a border, is drawn as one whole quad below.
        if (found->border.Any() && found->size.x > 0 && found->size.y > 0) {
            AppendSliced(context.list, *found, area, scale, tint, rotation);
            return;
        }
        break;
    case ImageType::Filled: {
        // An amount outside 0..1 would reach past the sprite's edges.
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        const Rect shown = preserveAspect ? FitAspect(area, found->size) : area;
        if (fillMethod == FillMethod::Horizontal) {
            // Destination and source are cut by the same amount, so the picture is uncovered from
            // the left rather than squeezed.
            AppendQuad(context.list, found->address, {shown.x, shown.y, shown.width * amount, shown.height},
                       {0, 0, amount, 1}, tint, rotation);
        } else {
            // Fills from the bottom up. With y running down, an amount of 0.25 in a height of 80
            // gives a quad 20 high that starts 60 lower and shows the sprite from 0.75 on.
            const float height = shown.height * amount;
            AppendQuad(context.list, found->address,
                       {shown.x, shown.y + shown.height - height, shown.width, height},
                       {0, 1 - amount, 1, amount}, tint, rotation);
        }
        return;
    }
    case ImageType::Simple:
        break;
    }
    AppendQuad(context.list, found->address, preserveAspect ? FitAspect(area, found->size) : area,
               {0, 0, 1, 1}, tint, rotation);
}

} // namespace engine::ui

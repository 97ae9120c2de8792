/*
 * Changes alpha and scale on scene objects in place and copies objects beside their original. The
 * alpha change walks down the tree by calling itself on each child.
 */
#include "presentation/ui/game_object_extentions.h"

#include "engine/drawing/sprite_renderer.h"
#include "engine/game_object.h"
#include "engine/templates/object_clone.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void GameObjectExtentions::SetAlpha(engine::GameObject& obj, float alpha, bool onlyThis) {
    auto* image = obj.GetComponent<engine::ui::Image>();
    auto* renderer = obj.GetComponent<engine::drawing::SpriteRenderer>();
    // Only one component per object is changed. An image without a sprite doesn't count, so a text
    // on the same object can still get the alpha.
    if (image != nullptr && !image->sprite.empty()) {
        image->color.a = alpha;
    } else if (renderer != nullptr && !renderer->sprite.empty()) {
        renderer->color.a = alpha;
    } else if (auto* text = obj.GetComponent<engine::ui::Text>()) {
        text->color.a = alpha;
    }
    if (onlyThis) {
        return;
    }
    for (engine::GameObject* child : obj.Children()) {
        // Passing false carries the walk on to the lowest descendants.
        SetAlpha(*child, alpha, false);
    }
}

void GameObjectExtentions::SetScaleX(engine::GameObject& obj, float x) {
    obj.GetTransform().localScale.x = x;
}

void GameObjectExtentions::SetScaleY(engine::GameObject& obj, float y) {
    obj.GetTransform().localScale.y = y;
}

engine::GameObject& GameObjectExtentions::Clone(const engine::GameObject& obj) {
    return engine::templates::CloneObject(obj, obj.Parent());
}

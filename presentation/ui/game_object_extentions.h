#pragma once

namespace engine {
class GameObject;
}

// Alpha and scale of scene objects.
class GameObjectExtentions {
public:
    // The object's alpha and, unless onlyThis, that of every descendant: a UI image that holds a
    // sprite, else a sprite renderer that holds one, else a UI text gets the alpha, colour kept.
    static void SetAlpha(engine::GameObject& obj, float alpha, bool onlyThis = false);
    static void SetScaleX(engine::GameObject& obj, float x);
    static void SetScaleY(engine::GameObject& obj, float y);
};

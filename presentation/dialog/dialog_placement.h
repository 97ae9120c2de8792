#pragma once

namespace engine {
class GameObject;
}

// Moves a dialog laid out inside a panel of the screen (its target) under the canvas, keeping the
// place it has on screen, and stretches its background over the whole canvas. A dialog whose rect
// does not stretch over its panel, or a panel not laid out yet, is only moved.
void MoveUnderCanvas(engine::GameObject& dialog, engine::GameObject& canvas, engine::GameObject* background);

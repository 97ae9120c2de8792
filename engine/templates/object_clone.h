#pragma once

namespace engine {
class GameObject;
} // namespace engine

namespace engine::templates {

// A copy of the object and everything below it, made under the parent (null: a root object) as a
// template instance is: names, active flags, layers, tags, placement, and every component a
// template can name with every field a template can set, at the original's current value. A
// reference into the copied tree points into the copy; one to an object outside it still points
// there. Behaviours wake once the whole copy stands. What no template can say (a component added
// only in code, a subscription, a running routine) is not copied.
GameObject& CloneObject(const GameObject& original, GameObject* parent);

} // namespace engine::templates

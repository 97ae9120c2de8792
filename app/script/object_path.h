#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace app {

// The object a script names by path: "Name" is the first loaded object of that name (active or
// not, in creation order); "Name/Child/Grandchild" goes on from there through the children by
// name. A name may hold slashes ("Main/BuyChestDialog/Frame"): the shortest leading part naming an
// object starts the path. Null when any part names nothing.
engine::GameObject* FindByPath(const engine::World& world, std::string_view path);

} // namespace app

#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace presentation {

// A UI object made under the area and stretched over it.
engine::GameObject& CreateAreaChild(engine::GameObject& area, std::string name);

} // namespace presentation

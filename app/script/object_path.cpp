#include "app/script/object_path.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace app {

engine::GameObject* FindByPath(const engine::World& world, std::string_view path) {
    // An object's own name may hold a slash (a dialog is named after its template's path): the
    // shortest leading part that names an object is the first.
    std::size_t slash = path.find('/');
    engine::GameObject* object = world.Find(path.substr(0, slash));
    while (object == nullptr && slash != std::string_view::npos) {
        slash = path.find('/', slash + 1);
        object = world.Find(path.substr(0, slash));
    }
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    while (object != nullptr && slash != std::string_view::npos) {
        const std::size_t next = rest.find('/');
        const std::string_view name = rest.substr(0, next);
        engine::GameObject* found = nullptr;
        for (engine::GameObject* child : object->Children()) {
            if (child->Name() == name) {
                found = child;
                break;
            }
        }
        object = found;
        if (next == std::string_view::npos) {
            break;
        }
        rest = rest.substr(next + 1);
    }
    return object;
}

} // namespace app

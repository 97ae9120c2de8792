/*
 * Keeps scene builders in an ordered map whose transparent comparison lets a lookup take a
 * string_view without building a std::string.
 */
#include "engine/scene_registry.h"

#include <utility>

namespace engine {

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) const {
    const auto found = builders_.find(name);
    return found == builders_.end() ? nullptr : &found->second;
}

} // namespace engine

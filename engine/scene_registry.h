#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class World;

// Builds a scene's objects into the world.
using SceneBuilder = std::function<void(World&)>;

// The scenes a world can load, by name.
class SceneRegistry {
public:
    // A name registered again gets the new builder.
    void Register(std::string name, SceneBuilder builder);
    // Null for a name never registered.
    const SceneBuilder* Find(std::string_view name) const;

private:
    std::map<std::string, SceneBuilder, std::less<>> builders_;
};

} // namespace engine

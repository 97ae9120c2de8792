#pragma once

#include "engine/anim/sprite_animator.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace engine::templates {
class ComponentRegistry;
}

namespace engine::anim {

// An animator's authored states: [{"name", "frames", "framesPerSecond", "loop", "whileBool",
// "onTrigger", "speedParameter"}], every key but "name" optional.
bool ReadValue(const nlohmann::json& json, std::vector<AnimationState>& value);

// An animator's starting parameters: {"Dash": false, "X": 0}; booleans and numbers.
struct AnimatorParameters {
    std::vector<std::pair<std::string, bool>> bools;
    std::vector<std::pair<std::string, float>> floats;
};
bool ReadValue(const nlohmann::json& json, AnimatorParameters& value);

} // namespace engine::anim

namespace battle {

// The component types of battle templates (maps, units, weapon objects, the battle scene and its
// result dialogs): the triggers, the body, the animator, the agent, the sensors, the castle, unit,
// weapon and map behaviours, the scene's parts and the dialogs. Registering again replaces the
// same types, so every user may call it.
void RegisterBattleComponents(engine::templates::ComponentRegistry& registry);

} // namespace battle

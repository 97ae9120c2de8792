#pragma once

namespace engine {
class World;
}

namespace battle {

// The battle scene's template.
inline constexpr const char* BattleSceneTemplate = "Prefabs/Scene/BattleScene";

// Registers the scene "BattleScene": the battle scene's template, which starts the battle of the
// loaded saved game (its current stage, or the ranking opponent set beforehand).
void RegisterBattleScene(engine::World& world);

} // namespace battle

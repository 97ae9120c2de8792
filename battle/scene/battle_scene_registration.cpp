#include "battle/scene/battle_scene_registration.h"

#include "battle/objects/battle_components.h"
#include "battle/scene/battle_scene.h"
#include "engine/scene_registry.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "presentation/ui/presentation_components.h"

namespace battle {

void RegisterBattleScene(engine::World& world) {
    world.Scenes().Register(BattleScene::SceneName, [](engine::World& scene) {
        // The scene's template holds presentation parts too (its camera fit).
        engine::templates::ComponentRegistry& registry = engine::templates::GetComponentRegistry();
        RegisterPresentationComponents(registry);
        RegisterBattleComponents(registry);
        engine::templates::InstantiateAddress(scene, "Prefabs/Scene/BattleScene");
    });
}

} // namespace battle

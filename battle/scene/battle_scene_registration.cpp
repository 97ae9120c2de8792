/*
 * Ties the scene's name to a loader that instantiates its template in the world handed to it;
 * registering alone creates nothing.
 */
#include "battle/scene/battle_scene_registration.h"

#include "battle/scene/battle_scene.h"
#include "engine/scene_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"

namespace battle {

void RegisterBattleScene(engine::World& world) {
    world.Scenes().Register(BattleScene::SceneName, [](engine::World& scene) {
        engine::templates::InstantiateAddress(scene, BattleSceneTemplate);
    });
}

} // namespace battle

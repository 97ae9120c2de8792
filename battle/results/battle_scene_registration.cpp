/*
 * Ties the scene's name to its template path and to RegisterBattleComponents, passed as a function
 * pointer, so nothing is registered until that function is called.
 */
#include "battle/results/battle_scene_registration.h"

#include "battle/results/battle_components.h"
#include "battle/scene/battle_scene.h"

namespace battle {

const ScreenRegistration BattleSceneRegistration{BattleScene::SceneName,
                                                 "Prefabs/Scene/BattleScene",
                                                 {},
                                                 ScreenRegistration::Banner::Hidden,
                                                 &RegisterBattleComponents};

} // namespace battle

#pragma once

#include "presentation/ui/screen_registration.h"

namespace battle {

// The scene "BattleScene": the battle scene's template, which starts the battle of the loaded saved
// game (its current stage, or the ranking opponent set beforehand), with the battle's behaviours
// and no banner.
extern const ScreenRegistration BattleSceneRegistration;

} // namespace battle

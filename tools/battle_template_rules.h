#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Each monster's battle data names a unit template that builds a unit: tag "Monster", a body
// circle, a walking agent with a stopping distance, a sprite of some size, an animator with a
// "Dash" state and "X" and "Y" parameters, and its search and reach sensors.
void CheckUnitTemplates(const ContentPack& pack, Violations& out);
// Each weapon master's template builds a weapon object: a trigger circle or box of some size, an
// animator with an "Attack" state driven by the "Speed" parameter.
void CheckWeaponTemplates(const ContentPack& pack, Violations& out);
// Each map master's template builds a map: "PlayerCastle" and "EnemyCastle" with their castle
// behaviour and sensor, and a navigation outline and obstacles that bake into a mesh on which
// the castles are joined by a complete path and the player's summon ring and the enemy's summon
// square are walkable.
void CheckMapTemplates(const ContentPack& pack, Violations& out);

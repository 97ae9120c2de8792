#pragma once

#include "engine/vector.h"

#include <string>

class CastleCoreAnimation;
class MonsterCoreAnimation;

namespace engine {
class GameObject;
}

namespace battle {

// Builds the battle's objects: units from their templates (the monster's battle data names the
// template), and castles for maps given as shapes rather than templates.
class BattleObjectBuilder {
public:
    static constexpr float CastleBodyRadius = 1.0f;

    // A castle named "PlayerCastle" or "EnemyCastle" at a point under the map, with its sensor.
    static CastleCoreAnimation& MakeCastle(engine::GameObject& map, const std::string& name,
                                           engine::Vector3 at);
    // The unit template's instance at a world point under the unit area, not yet set up; null
    // (logged) when the template is missing or holds no unit.
    static MonsterCoreAnimation* MakeUnit(engine::GameObject& unitArea, const std::string& unitTemplate,
                                          engine::Vector3 at);
};

} // namespace battle

#pragma once

#include <functional>
#include <string_view>

class CastleDataMaster;
class CastleMaster;
class MonsterMaster;

namespace tools {

// The attack animation time of a weapon kind by its name; a kind without a master gives the default.
using WeaponTimeOf = std::function<float(std::string_view weaponKind)>;

// What one summon point of a card is worth at a level, by the square law of a melee of many: the
// units a point buys times the root of one unit's hit points times its damage per second.
double CardValuePerPoint(const MonsterMaster& master, int level, const WeaponTimeOf& weaponTime);

// The level an enemy group's row summons its monster at: super-rare ones come lower.
int EnemyLevel(const MonsterMaster& master, int rowLevel);

// The same over one enemy castle: every group's monsters at their levels over the group's cost,
// averaged over the groups.
double CastleStrengthPerPoint(const CastleMaster& castle, const WeaponTimeOf& weaponTime);

// The mean over the castles a stage may bring (every row of the three tables); 0 without a row.
double StageStrengthPerPoint(const CastleDataMaster& data, int stage, const WeaponTimeOf& weaponTime);
// The mean castle level of the castles a stage may bring; 0 without a row.
double StageCastleLevel(const CastleDataMaster& data, int stage);

// Stages that open a decade of the campaign; the frontier battle there is a boss battle.
bool IsBossStage(int stage);

} // namespace tools

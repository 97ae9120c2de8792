#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// The balance figures the pack alone decides: the enemy's strength per summon point and its
// castles' hit points climb smoothly from one ordinary stage to the next (never down, at most 20 %
// up) and a boss stage stands at least 10 % above the stage before; a rare or super-rare card is
// worth at least the normals of its role per summon point at equal level; a gold chest's card costs
// at most two wins' gold where the chest opens, and still within two wins at the last stage after
// many purchases.
void CheckBalance(const ContentPack& pack, Violations& out);

#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// The chests "Chest1" to "Chest5": each opens at a stage of the campaign, has a price, and rates
// that add up to 100; a chest that can give rare or super-rare cards opens only at a stage where
// the monsters met so far include one of that rarity (the draw picks among those).
void CheckChests(const ContentPack& pack, Violations& out);

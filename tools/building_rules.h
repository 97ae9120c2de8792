#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// One building master per building kind, with texts and level-up rows that every player can
// reach: a stage within the campaign and no more wood than the wood cap the warehouse allows by
// then (10 per warehouse level + 10); the deck building has at most 6 levels.
void CheckBuildings(const ContentPack& pack, Violations& out);

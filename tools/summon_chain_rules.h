#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Summons (while alive and on death) must end: no monster may, through any chain of summons,
// summon itself again.
void CheckSummonChains(const ContentPack& pack, Violations& out);

#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// "InitMonsters" gives a new game at least 8 distinct starters (they fill the first deck), each
// an existing monster master.
void CheckInitMonsters(const ContentPack& pack, Violations& out);

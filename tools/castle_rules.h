#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Each enemy castle: a name in every language, a castle level, a map, and summon groups that each
// hold monsters and cost what their monsters cost, 1 to 10 points.
void CheckCastles(const ContentPack& pack, Violations& out);

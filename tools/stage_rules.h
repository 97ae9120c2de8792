#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// The stage tables: every row names an enemy castle; every stage from 0 to the last has a row,
// stage 0 exactly one; the campaign is long enough, never gets easier from one ordinary stage to
// the next, and every tenth stage brings a boss stronger than the stage before it.
void CheckStages(const ContentPack& pack, Violations& out);

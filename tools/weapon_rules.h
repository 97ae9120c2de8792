#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Weapon masters are named after weapon kinds, the battle's own weapons exist, and their timings
// are usable.
void CheckWeapons(const ContentPack& pack, Violations& out);

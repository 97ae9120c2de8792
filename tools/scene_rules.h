#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// The pack holds every template the game's screens are built from: each screen's own and the bars
// drawn over it.
void CheckScenes(const ContentPack& pack, Violations& out);

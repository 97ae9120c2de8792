#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// The pack holds the template of every scene the game builds, and the home screens' header and
// footer.
void CheckScenes(const ContentPack& pack, Violations& out);

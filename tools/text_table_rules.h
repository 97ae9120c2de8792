#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// The shared text tables: every keyed entry has a text in each language, no key repeats, and the
// keys the game looks up are present.
void CheckTextTables(const ContentPack& pack, Violations& out);

#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Each battle map names its template and a music master that exists; each music master names a
// clip that sounds and plays at a volume above 0 and at most 1.
void CheckMaps(const ContentPack& pack, Violations& out);
void CheckMusic(const ContentPack& pack, Violations& out);

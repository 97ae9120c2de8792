#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// The cross-promotion banner's games: each entry's picture in the pack and each of its links empty or
// an http or https address.
void CheckLocalAds(const ContentPack& pack, Violations& out);

#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// The shared monster widgets find their pictures by name: a card frame for every rarity, an icon
// for every stat kind and every monster's face.
void CheckWidgetPictures(const ContentPack& pack, Violations& out);

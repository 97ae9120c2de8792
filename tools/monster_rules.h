#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Each monster master: cost 1 to 10, texts in every language, a card picture, battle data, weapon
// masters for every weapon it uses and summons that name existing monsters.
void CheckMonsters(const ContentPack& pack, Violations& out);

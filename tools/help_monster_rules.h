#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Every first-meeting help talk that is named after a monster has that monster's master.
void CheckHelpMonsters(const ContentPack& pack, Violations& out);

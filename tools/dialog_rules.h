#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Every dialog whose class the game has (registered for templates) has its template where the
// catalogue says, with that class on its root; every template in a dialog folder has a dialog on
// its root.
void CheckDialogs(const ContentPack& pack, Violations& violations);

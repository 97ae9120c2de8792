#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Every dialog of the game has its template where its registration says, with its class on the
// root; every template in a dialog folder has a dialog on its root.
void CheckDialogs(const ContentPack& pack, Violations& violations);

#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// The help talk scripts and their speaker names, read from the pack's asset catalogue.
// Every help has its talk, with a title and every line in each offered language; every speaker is
// the castle's lord ("Derez") or named in the speaker names; every portrait is a picture of the pack.
void CheckHelpTalks(const ContentPack& pack, Violations& out);

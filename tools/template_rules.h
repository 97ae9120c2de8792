#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Every template of the pack (the documents and built-ins under "Prefabs/") checked as the loader
// checks it: component types, fields and their types, object paths, asset addresses.
void CheckTemplates(const ContentPack& pack, Violations& violations);

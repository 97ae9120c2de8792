#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

#include <string>

// Every rule the masters must keep, over the whole pack: unreadable files first, then each
// family of masters in turn.
Violations CheckContent(const ContentPack& pack);

// A one-line count of what the pack holds: monsters, stages, castles, chests.
std::string Summary(const ContentPack& pack);

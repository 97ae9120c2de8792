#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

#include <string>

// The sound at an address can be read or rendered and is not silent; a fault is reported on the
// field of the file that names it.
void CheckSound(const std::string& address, const std::string& file, const std::string& field,
                Violations& out);

// Every named UI sound is in the pack, and every weapon has its battle sound effect.
void CheckSounds(const ContentPack& pack, Violations& out);

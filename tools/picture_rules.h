#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

// Every picture of the pack can be drawn safely (a bounded size, and for an SVG well-formed XML
// without entities or outside references), and every sprite sidecar holds usable values.
void CheckPictures(const ContentPack& pack, Violations& out);

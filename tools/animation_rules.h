#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

#include <string_view>

inline constexpr std::string_view AnimationFolder = "Assets/Model/Animation/";

// Every number style has its asset with a digit atlas of ten pictures of one size; every frame
// animation names pictures of the pack and a sound that plays.
void CheckAnimations(const ContentPack& pack, Violations& out);

#pragma once

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

// Keeps of `picture` only what lies over opaque pixels of `mask` (ui::DrawMask::MinOpaque), its
// alpha scaled by the mask's: both are ARGB8888 and laid over each other with the picture's top
// left at `offset` from the mask's. Mirrored: both are shown mirrored, each within its own width.
void CutToMask(SDL_Surface& picture, const SDL_Surface& mask, SDL_Point offset, bool mirrored);

} // namespace engine::sdl

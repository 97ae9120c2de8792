/*
 * Multiplies the alpha of each picture pixel by that of the mask pixel under it and leaves the
 * colour bits alone. Rows are found through the surface pitch, which counts bytes and may include
 * padding. Where no mask pixel lies under the picture, alpha becomes zero.
 */
#include "engine/sdl/mask_cut.h"

#include "engine/ui/draw_list.h"

#include <cstdint>

namespace engine::sdl {
namespace {

constexpr Uint32 AlphaShift = 24;
constexpr Uint32 ColourBits = 0x00ffffff;
constexpr Uint32 MinOpaqueAlpha = static_cast<Uint32>(ui::DrawMask::MinOpaque * 255.0f + 0.5f);

Uint32* Row(SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
}

const Uint32* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                           y * surface.pitch);
}

} // namespace

void CutToMask(SDL_Surface& picture, const SDL_Surface& mask, SDL_Point offset, bool mirrored) {
    for (int y = 0; y < picture.h; ++y) {
        Uint32* pixels = Row(picture, y);
        const int maskY = y + offset.y;
        const Uint32* maskPixels = maskY >= 0 && maskY < mask.h ? Row(mask, maskY) : nullptr;
        for (int x = 0; x < picture.w; ++x) {
            // Through the picture's column on screen to the mask's column under it.
            const int shown = mirrored ? picture.w - 1 - x : x;
            const int under = shown + offset.x;
            // For example, mirrored with picture.w 10, mask.w 20 and offset.x 3, column 0 is shown
            // at 9, lies over 12 and reads mask column 7.
            const int maskX = mirrored ? mask.w - 1 - under : under;
            Uint32 coverage = 0;
            if (maskPixels != nullptr && maskX >= 0 && maskX < mask.w) {
                coverage = maskPixels[maskX] >> AlphaShift;
            }
            if (coverage < MinOpaqueAlpha) {
                coverage = 0;
            }
            // Adding 127 rounds to the nearest value: 200 times 200 gives 157, where plain
            // division gives 156.
            const Uint32 alpha = ((pixels[x] >> AlphaShift) * coverage + 127) / 255;
            pixels[x] = (pixels[x] & ColourBits) | (alpha << AlphaShift);
        }
    }
}

} // namespace engine::sdl

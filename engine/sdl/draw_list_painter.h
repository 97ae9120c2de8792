#pragma once

#include "engine/sdl/sdl_font.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sprite_rasterizer.h"
#include "engine/sdl/texture_cache.h"
#include "engine/ui/draw_list.h"

#include <string>
#include <tuple>
#include <vector>

namespace engine::sdl {

// Replays a draw list on one SDL renderer (a window's or a surface's): fills, sprites with their
// source rect, tint and rotation, masked quads, text lines, clips. Sprites are rasterised at the
// pixel size they are drawn at (a masked one cut to its mask there) and text at its pixel size,
// all cached as textures of this renderer.
class DrawListPainter {
public:
    // The largest raster made for a sprite, either way; a sliver of a fill bar asks for far more.
    static constexpr int MaxRasterPixels = 4096;

    struct Counts {
        CacheCounts sprites;
        CacheCounts masked;
        CacheCounts texts;
    };

    DrawListPainter(SDL_Renderer* renderer, const SdlFont& font);

    // Clears to the list's colour and draws every command in order; the caller presents.
    void Paint(const ui::DrawList& list);
    Counts GetCounts() const;

private:
    using SpriteKey = std::tuple<std::string, int, int>;
    using TextKey = std::pair<std::string, int>;
    // A picture at a size cut to a mask at a size, the two that far apart, maybe mirrored.
    struct MaskedKey {
        SpriteKey picture;
        SpriteKey mask;
        int offsetX = 0;
        int offsetY = 0;
        bool mirrored = false;

        auto operator<=>(const MaskedKey&) const = default;
    };

    // wholeSize: the whole sprite's size in pixels as this quad's image draws it.
    void PaintQuad(const ui::DrawQuad& quad, Vector2 wholeSize);
    void PaintText(const ui::DrawText& text);
    void PushClip(const Rect& area);
    void PopClip();
    void ApplyClip();
    SDL_Texture* SpriteTexture(const std::string& address, Vector2 wholeSize);
    SDL_Texture* MaskedTexture(const ui::DrawQuad& quad, Vector2 wholeSize);
    TexturePtr MakeTexture(SDL_Surface* surface) const;

    SDL_Renderer* renderer_;
    const SdlFont& font_;
    SpriteRasterizer rasterizer_;
    TexturePtr white_;
    TextureCache<SpriteKey> sprites_;
    TextureCache<MaskedKey> masked_;
    TextureCache<TextKey> texts_;
    std::vector<SDL_Rect> clips_;
};

} // namespace engine::sdl

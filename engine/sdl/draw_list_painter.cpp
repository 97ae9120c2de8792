/*
 * Turns draw commands into SDL calls in one pass over the list, with a clip stack and three
 * texture caches as its state. A plain fill goes straight to the renderer; turned fills, sprites,
 * masked quads and text need a texture, which is tinted and copied. Paint works out the
 * whole-image size once for each run of sprite pieces and hands it to PaintQuad, because raster
 * sizes and cache keys depend on it. The clip stack is emptied at both ends of Paint, so no clip
 * carries over from one list to the next.
 */
#include "engine/sdl/draw_list_painter.h"

#include "engine/log.h"
#include "engine/sdl/mask_cut.h"
#include "engine/sdl/sprite_pieces.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Clamps first, then rounds to the nearest step: 0.5 gives 128, and 1.2 gives 255 instead of
// wrapping round.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The colour and alpha mods stay on the texture, and a cached texture serves many quads, so they
// are set again before each copy.
void Tint(SDL_Texture* texture, const Color& color) {
    SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(color.a));
}

// Keeps a side within what can be rasterised: 0.3 rounds to 0 and becomes 1, 9000 becomes 4096.
int RasterSide(float wholeSize) {
    return std::clamp(static_cast<int>(std::lround(wholeSize)), 1, DrawListPainter::MaxRasterPixels);
}

// Edges rounded to whole pixels: pieces that share an edge share it on screen, with no seam.
SDL_Rect Snapped(float x, float y, float width, float height) {
    // The size is the difference of the rounded edges, not the rounded size. A piece at 0.4 and
    // 10.2 wide covers 0 to 11, and its neighbour at 10.6 starts at 11.
    const int left = static_cast<int>(std::lround(x));
    const int top = static_cast<int>(std::lround(y));
    return {left, top, static_cast<int>(std::lround(x + width)) - left,
            static_cast<int>(std::lround(y + height)) - top};
}

// Rounds outwards, so a clip keeps the pixels it covers only in part: x 1.2 with width 2.5 gives
// left 1 and width 3. A negative size becomes 0.
SDL_Rect ToPixels(const Rect& area) {
    const int left = static_cast<int>(std::floor(area.x));
    const int top = static_cast<int>(std::floor(area.y));
    const int right = static_cast<int>(std::ceil(area.x + area.width));
    const int bottom = static_cast<int>(std::ceil(area.y + area.height));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Opaque white in the pixel format the rasterizer gives, the one CutToMask reads.
SurfacePtr WhiteSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface != nullptr) {
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    }
    return surface;
}

} // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, const SdlFont& font)
    : renderer_(renderer), font_(font) {
    // A rotated fill is a white pixel stretched, tinted and turned as sprites are.
    const SurfacePtr pixel = WhiteSurface(1, 1);
    if (pixel != nullptr) {
        white_ = MakeTexture(pixel.get());
    }
    // Drawing goes on without it: turned fills are then skipped in PaintQuad, while plain fills
    // need no texture.
    if (white_ == nullptr) {
        LogError(std::string("drawing: cannot make the fill texture: ") + SDL_GetError());
    }
}

void DrawListPainter::Paint(const ui::DrawList& list) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color& clear = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
    // The whole-sprite size of the pieces of one image, up to piecesEnd.
    std::size_t piecesEnd = 0;
    Vector2 wholeSize;
    for (std::size_t at = 0; at < list.commands.size(); ++at) {
        const ui::DrawCommand& command = list.commands[at];
        switch (command.kind) {
        case ui::DrawCommand::Kind::Quad:
            // Only a sprite at or past piecesEnd starts a new image. If 9 pieces are found at
            // index 4, piecesEnd is 13 and the quads at 5 to 12 reuse the size. A fill may be
            // handed an older wholeSize, which is harmless because MaskedTexture replaces it and
            // the other fill paths ignore it.
            if (at >= piecesEnd && !command.quad.spriteAddress.empty() && command.quad.source.width > 0 &&
                command.quad.source.height > 0) {
                const SpritePieces pieces = PiecesFrom(list.commands, at);
                piecesEnd = at + pieces.count;
                wholeSize = pieces.wholeSize;
            }
            PaintQuad(command.quad, wholeSize);
            break;
        case ui::DrawCommand::Kind::Text:
            PaintText(command.text);
            break;
        case ui::DrawCommand::Kind::Clip:
            if (command.clip.push) {
                PushClip(command.clip.area);
            } else {
                PopClip();
            }
            break;
        }
    }
    // A push left without its pop must not clip what is drawn next on this renderer.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.EndFrame();
    masked_.EndFrame();
    texts_.EndFrame();
}

DrawListPainter::Counts DrawListPainter::GetCounts() const {
    return {sprites_.GetCounts(), masked_.GetCounts(), texts_.GetCounts()};
}

void DrawListPainter::PaintQuad(const ui::DrawQuad& quad, Vector2 wholeSize) {
    const Rect& source = quad.source;
    if (quad.destination.width <= 0 || quad.destination.height <= 0 || source.width <= 0 ||
        source.height <= 0 || quad.color.a <= 0) {
        return;
    }
    const Rect& area = quad.destination;
    // Mirroring alone counts as turned too, since only the Ex copy can flip.
    const bool turned = quad.rotation != 0 || quad.flipX;
    const SDL_Rect snapped = Snapped(area.x, area.y, area.width, area.height);
    const bool fill = quad.spriteAddress.empty();
    const bool masked = !quad.mask.spriteAddress.empty();
    if (fill && !turned && !masked) {
        SDL_SetRenderDrawColor(renderer_, ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b),
                               ToByte(quad.color.a));
        // An opaque fill covers what is under it: no blending, which is far cheaper in software.
        SDL_SetRenderDrawBlendMode(renderer_, quad.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRect(renderer_, &snapped);
        return;
    }
    // The mask is asked about first, because MaskedTexture makes masked fills as well as masked
    // sprites.
    SDL_Texture* texture = masked ? MaskedTexture(quad, wholeSize)
                           : fill ? white_.get()
                                  : SpriteTexture(quad.spriteAddress, wholeSize);
    if (texture == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // The source is in fractions of the texture: x 0.5 and width 0.25 of a texture 200 wide give
    // left 100 and width 50. A very thin source can round to no pixels and is then not drawn.
    const SDL_Rect part = Snapped(source.x * w, source.y * h, source.width * w, source.height * h);
    if (part.w <= 0 || part.h <= 0) {
        return;
    }
    Tint(texture, quad.color);
    if (!turned) {
        SDL_RenderCopy(renderer_, texture, &part, &snapped);
    } else {
        // Takes the unrounded area, as turned edges do not lie on the pixel grid anyway. The null
        // centre below turns it about the middle of the destination, in degrees clockwise.
        const SDL_FRect destination{area.x, area.y, area.width, area.height};
        SDL_RenderCopyExF(renderer_, texture, &part, &destination, quad.rotation, nullptr,
                          quad.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

void DrawListPainter::PaintText(const ui::DrawText& text) {
    if (text.utf8.empty() || text.color.a <= 0) {
        return;
    }
    const int pixels = SdlFont::WholePixels(text.pixelSize);
    // The colour is left out of the key, because Tint applies it at the copy: one texture serves a
    // line in all its colours.
    SDL_Texture* texture = texts_.Get({text.utf8, pixels}, [&] {
        const SurfacePtr surface = font_.Render(text.utf8, text.pixelSize);
        return surface != nullptr ? MakeTexture(surface.get()) : nullptr;
    });
    if (texture == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Whole pixels, so glyphs rendered at their size are copied one to one and stay sharp.
    const SDL_Rect destination{static_cast<int>(std::lround(text.position.x)),
                               static_cast<int>(std::lround(text.position.y)), width, height};
    Tint(texture, text.color);
    SDL_RenderCopy(renderer_, texture, nullptr, &destination);
}

SDL_Texture* DrawListPainter::SpriteTexture(const std::string& address, Vector2 wholeSize) {
    // Vector art is rasterised at the size of the whole sprite as drawn; a picture keeps its own.
    const bool vector = rasterizer_.IsVector(address);
    // Zeros give a picture a single cache entry however large it is drawn, and the copy scales it;
    // vector art gets an entry for each size.
    const int width = vector ? RasterSide(wholeSize.x) : 0;
    const int height = vector ? RasterSide(wholeSize.y) : 0;
    return sprites_.Get({address, width, height}, [&] {
        const SurfacePtr surface = rasterizer_.Rasterize(address, width, height);
        return surface != nullptr ? MakeTexture(surface.get()) : nullptr;
    });
}

SDL_Texture* DrawListPainter::MaskedTexture(const ui::DrawQuad& quad, Vector2 wholeSize) {
    // A fill has no size of its own: it takes its quad's.
    if (quad.spriteAddress.empty()) {
        wholeSize = {quad.destination.width, quad.destination.height};
    }
    const ui::DrawMask& mask = quad.mask;
    // The whole picture's top left, before any mirroring, from the mask's.
    const float left = quad.destination.x - quad.source.x * wholeSize.x;
    // For example, a piece at x 110 with source.x 0.25 of a sprite 200 wide puts the whole
    // picture's left at 60; with the mask at 40, offsetX is 20.
    const float top = quad.destination.y - quad.source.y * wholeSize.y;
    // The position enters only as the rounded distance between picture and mask, so the two moving
    // together keep using one texture.
    const MaskedKey key{{quad.spriteAddress, RasterSide(wholeSize.x), RasterSide(wholeSize.y)},
                        {mask.spriteAddress, RasterSide(mask.area.width), RasterSide(mask.area.height)},
                        static_cast<int>(std::lround(left - mask.area.x)),
                        static_cast<int>(std::lround(top - mask.area.y)),
                        quad.flipX};
    return masked_.Get(key, [&]() -> TexturePtr {
        const auto& [address, width, height] = key.picture;
        // Even a picture with a size of its own is rasterised at its drawn size here, so that its
        // pixels and the mask's match one to one. The sizes come from the key, so equal keys mean
        // equal textures.
        SurfacePtr picture =
            address.empty() ? WhiteSurface(width, height) : rasterizer_.RasterizeAt(address, width, height);
        const auto& [maskAddress, maskWidth, maskHeight] = key.mask;
        const SurfacePtr cut = rasterizer_.RasterizeAt(maskAddress, maskWidth, maskHeight);
        if (picture == nullptr || cut == nullptr) {
            return nullptr;
        }
        // The finished texture is flipped when it is copied, so the cut has to allow for that to
        // fall in the right place on screen.
        CutToMask(*picture, *cut, {key.offsetX, key.offsetY}, key.mirrored);
        return MakeTexture(picture.get());
    });
}

void DrawListPainter::PushClip(const Rect& area) {
    SDL_Rect clip = ToPixels(area);
    if (!clips_.empty()) {
        SDL_Rect inside{};
        // The top of the stack is already cut to the clips below it, so one intersection is
        // enough: {80, 0, 50, 50} inside {0, 0, 100, 100} gives {80, 0, 20, 50}. Without overlap
        // an empty clip is still pushed, so that its pop finds its own entry.
        if (SDL_IntersectRect(&clips_.back(), &clip, &inside) == SDL_FALSE) {
            inside = {clip.x, clip.y, 0, 0};
        }
        clip = inside;
    }
    clips_.push_back(clip);
    ApplyClip();
}

void DrawListPainter::PopClip() {
    // A pop without a push is ignored and leaves drawing unclipped.
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    ApplyClip();
}

void DrawListPainter::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // An empty clip rect does not clip on every SDL renderer; one beside the target shows nothing.
    const SDL_Rect& clip = clips_.back();
    const SDL_Rect nothing{-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer_, clip.w > 0 && clip.h > 0 ? &clip : &nothing);
}

TexturePtr DrawListPainter::MakeTexture(SDL_Surface* surface) const {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
    if (texture == nullptr) {
        LogError(std::string("drawing: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    // Blending makes the texture's alpha and the tint's count; linear scaling smooths pictures
    // drawn at another size than their own.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace engine::sdl

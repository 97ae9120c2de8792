/*
 * Ties each kind of SDL object to the function that frees it, so an owner's destruction or reset
 * releases it.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <memory>

namespace engine::sdl {

// Owning pointers to SDL objects, freed with their own functions.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
// SDL_DestroyRenderer also frees its textures, so a texture pointer must go before its renderer.
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
// Must run before SDL_ttf shuts down.
struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

} // namespace engine::sdl

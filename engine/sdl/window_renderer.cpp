/*
 * Paints a draw list through the painter and presents the result in the window. Draw and
 * SaveScreenshot share that path, but a screenshot copies the pixels between painting and
 * presenting, then hands them to SavePng.
 */
#include "engine/sdl/window_renderer.h"

#include "engine/sdl/png_file.h"

namespace engine::sdl {

// Keeps a reference to the window, so the window must outlive this object.
WindowRenderer::WindowRenderer(SdlWindow& window, const SdlFont& font)
    : window_(window), painter_(window.Renderer(), font) {}

void WindowRenderer::Draw(const ui::DrawList& list) {
    if (list.screenWidth <= 0 || list.screenHeight <= 0 || window_.PixelWidth() <= 0 ||
        window_.PixelHeight() <= 0) {
        return;
    }
    painter_.Paint(list);
    SDL_RenderPresent(window_.Renderer());
}

std::optional<std::string> WindowRenderer::SaveScreenshot(const ui::DrawList& list,
                                                          const std::filesystem::path& file) {
    // Measured before painting; the surface is made at this size, which the full-window read below
    // has to fit.
    const int width = window_.PixelWidth();
    const int height = window_.PixelHeight();
    if (width <= 0 || height <= 0) {
        return "the window is minimised";
    }
    painter_.Paint(list);
    // Read before presenting: afterwards the back buffer's content is undefined.
    const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (shot == nullptr || SDL_RenderReadPixels(window_.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                                shot->pixels, shot->pitch) != 0) {
        // A failed read still presents the painted frame.
        SDL_RenderPresent(window_.Renderer());
        return std::string("cannot read the window: ") + SDL_GetError();
    }
    SDL_RenderPresent(window_.Renderer());
    return SavePng(shot.get(), file);
}

} // namespace engine::sdl

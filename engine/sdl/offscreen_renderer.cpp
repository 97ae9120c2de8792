/*
 * Paints draw lists into a memory surface through SDL's software renderer, so that the result can
 * be read by pixel or saved as a PNG. Draw first has Resize fit the surface to the list's screen
 * size, then paints and flushes. Painter, renderer and surface each depend on the next, so a new
 * size rebuilds all three and drops the cached textures.
 */
#include "engine/sdl/offscreen_renderer.h"

#include "engine/log.h"
#include "engine/sdl/png_file.h"

#include <cstring>

namespace engine::sdl {
namespace {

constexpr Uint32 OpaqueFormat = SDL_PIXELFORMAT_RGB888;

} // namespace

OffscreenRenderer::OffscreenRenderer(const SdlFont& font) : font_(font) {}

void OffscreenRenderer::Draw(const ui::DrawList& list) {
    if (!Resize(list.screenWidth, list.screenHeight)) {
        return;
    }
    painter_->Paint(list);
    // The software renderer queues its commands; they reach the surface here.
    SDL_RenderFlush(renderer_.get());
}

std::optional<std::string> OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    return engine::sdl::SavePng(surface_.get(), file);
}

Rgba OffscreenRenderer::PixelAt(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {};
    }
    Uint32 value = 0;
    // Rows are pitch bytes apart and a pixel takes four bytes, as in the 32-bit format Resize asks
    // for.
    std::memcpy(&value, static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4, 4);
    Rgba pixel;
    SDL_GetRGBA(value, surface_->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
    return pixel;
}

DrawListPainter::Counts OffscreenRenderer::GetCounts() const {
    return painter_ != nullptr ? painter_->GetCounts() : DrawListPainter::Counts{};
}

bool OffscreenRenderer::Resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // An unchanged size keeps the painter, and with it its caches, between frames.
    if (surface_ != nullptr && surface_->w == width && surface_->h == height) {
        return true;
    }
    // The painter's textures belong to the old renderer.
    painter_.reset();
    renderer_.reset();
    // Opaque, as a window is: blending into it gives a window's pixels, and screenshots have no
    // see-through edges.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, OpaqueFormat));
    if (surface_ != nullptr) {
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    if (renderer_ == nullptr) {
        LogError("offscreen drawing at " + std::to_string(width) + "x" + std::to_string(height) +
                 " is not possible: " + SDL_GetError());
        // Without this, the next call at the same size would return true above and Draw would use
        // a null painter.
        surface_.reset();
        return false;
    }
    painter_ = std::make_unique<DrawListPainter>(renderer_.get(), font_);
    return true;
}

} // namespace engine::sdl

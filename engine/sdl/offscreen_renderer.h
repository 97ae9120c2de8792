#pragma once

#include "engine/renderer.h"
#include "engine/sdl/draw_list_painter.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_library.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine::sdl {

// One pixel as bytes, 0 to 255.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Draws a draw list into a surface in memory with SDL's software renderer: screenshots and tests
// need neither a window nor a display. The surface takes the list's screen size.
class OffscreenRenderer final : public Renderer {
public:
    explicit OffscreenRenderer(const SdlFont& font);

    void Draw(const ui::DrawList& list) override;
    // The last picture drawn, as a PNG file; the reason when it could not be written.
    std::optional<std::string> SavePng(const std::filesystem::path& file) const;
    // A pixel of the last picture; transparent black outside it or before the first draw.
    Rgba PixelAt(int x, int y) const;
    DrawListPainter::Counts GetCounts() const;

private:
    bool Resize(int width, int height);

    SdlLibrary library_;
    const SdlFont& font_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<DrawListPainter> painter_;
};

} // namespace engine::sdl

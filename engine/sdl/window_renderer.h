#pragma once

#include "engine/renderer.h"
#include "engine/sdl/draw_list_painter.h"
#include "engine/sdl/sdl_window.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// Draws each frame's list into the window and shows it.
class WindowRenderer final : public Renderer {
public:
    WindowRenderer(SdlWindow& window, const SdlFont& font);

    // Nothing is drawn while the window or the list has a size of 0 (minimised).
    void Draw(const ui::DrawList& list) override;
    // Draws the list and writes what the window then shows as a PNG file; the reason when it could
    // not.
    std::optional<std::string> SaveScreenshot(const ui::DrawList& list, const std::filesystem::path& file);

private:
    SdlWindow& window_;
    DrawListPainter painter_;
};

} // namespace engine::sdl

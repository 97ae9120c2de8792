#pragma once

#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_library.h"
#include "engine/ui/draw_list.h"

#include <filesystem>
#include <string>

namespace engine::sdl {

// The game's one typeface, at every pixel size it is asked for: it measures text for layout and
// renders it for drawing, so the two always agree. A size is rounded to whole pixels (at least 1).
// Without its font file it logs once, measures every text as empty
// and renders nothing.
class SdlFont final : public ui::TextMeasurer {
public:
    // The Noto Sans CJK collection: its Japanese face draws kana, the Chinese characters of both
    // Japanese and Simplified Chinese texts, and the Latin letters of English and Spanish.
    static constexpr const char* DefaultFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* DefaultFamily = "Noto Sans CJK JP";

    explicit SdlFont(std::filesystem::path file = DefaultFile, std::string family = DefaultFamily);

    float LineWidth(const std::string& utf8, float pixelSize) const override;
    float LineHeight(float pixelSize) const override;

    // One line in white with its coverage in alpha, so a colour modulation tints it exactly;
    // null for an empty line or a missing font.
    SurfacePtr Render(const std::string& utf8, float pixelSize) const;

    static int WholePixels(float pixelSize);

private:
    // The face, set to the size: opening a face costs a millisecond or two, and a screen's first
    // frame asks for many sizes; resizing the open one costs a few microseconds.
    TTF_Font* AtSize(int pixels) const;
    FontPtr OpenFace(int pixels) const;

    // SDL_ttf stays up while the face is open.
    SdlLibrary library_;
    std::filesystem::path file_;
    std::string family_;
    // The file would not open: tried no more.
    mutable bool unusable_ = false;
    mutable FontPtr face_;
    mutable int facePixels_ = 0;
};

} // namespace engine::sdl

/*
 * Measures and renders single lines of text with SDL_ttf. Both go through AtSize, which opens the
 * face on first use and afterwards resizes that one face. The cached face and its current size are
 * mutable state behind const methods, so a returned TTF_Font pointer is good only for the size
 * last asked for.
 */
#include "engine/sdl/sdl_font.h"

#include "engine/log.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Collections hold a handful of faces; the search stops at the first index that does not open.
constexpr int MaxFaces = 32;

} // namespace

SdlFont::SdlFont(std::filesystem::path file, std::string family)
    : file_(std::move(file)), family_(std::move(family)) {}

// Rounds to nearest: 12.4 gives 12, 12.5 gives 13, and 0.3 would give 0 but is raised to 1.
int SdlFont::WholePixels(float pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}

float SdlFont::LineWidth(const std::string& utf8, float pixelSize) const {
    TTF_Font* font = AtSize(WholePixels(pixelSize));
    int width = 0;
    if (font == nullptr || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &width, nullptr) != 0) {
        return 0;
    }
    return static_cast<float>(width);
}

float SdlFont::LineHeight(float pixelSize) const {
    const int pixels = WholePixels(pixelSize);
    TTF_Font* font = AtSize(pixels);
    // Without a font the pixel size stands in, so lines still take up height in a layout.
    return static_cast<float>(font != nullptr ? TTF_FontLineSkip(font) : pixels);
}

SurfacePtr SdlFont::Render(const std::string& utf8, float pixelSize) const {
    TTF_Font* font = AtSize(WholePixels(pixelSize));
    if (font == nullptr || utf8.empty()) {
        return nullptr;
    }
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (surface == nullptr) {
        LogError("text: cannot render \"" + utf8 + "\": " + TTF_GetError());
    }
    return surface;
}

TTF_Font* SdlFont::AtSize(int pixels) const {
    // A failed open sets unusable_, so later calls neither read the file again nor repeat the log
    // line.
    if (face_ == nullptr && !unusable_) {
        face_ = OpenFace(pixels);
        facePixels_ = pixels;
        if (face_ == nullptr) {
            unusable_ = true;
            LogError("text: cannot open the font " + file_.string() + ": " + TTF_GetError());
        }
    }
    if (face_ == nullptr) {
        return nullptr;
    }
    if (pixels != facePixels_) {
        // On failure facePixels_ keeps the old size, so the next call for this size tries again.
        if (TTF_SetFontSize(face_.get(), pixels) != 0) {
            LogError("text: cannot size the font to " + std::to_string(pixels) +
                     " pixels: " + TTF_GetError());
            return nullptr;
        }
        facePixels_ = pixels;
    }
    return face_.get();
}

// Walks the collection's faces until one has the wanted family name. Otherwise it returns the
// first face, or null when not even index 0 opens.
FontPtr SdlFont::OpenFace(int pixels) const {
    FontPtr first;
    for (int index = 0; index < MaxFaces; ++index) {
        FontPtr face(TTF_OpenFontIndex(file_.c_str(), pixels, index));
        if (face == nullptr) {
            break;
        }
        const char* name = TTF_FontFaceFamilyName(face.get());
        if (name != nullptr && family_ == name) {
            return face;
        }
        if (first == nullptr) {
            first = std::move(face);
        }
    }
    // A single font of another family still draws text.
    return first;
}

} // namespace engine::sdl

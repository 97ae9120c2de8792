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
    if (const auto found = sizes_.find(pixels); found != sizes_.end()) {
        return found->second.get();
    }
    if (unusable_) {
        return nullptr;
    }
    if (faceIndex_ < 0) {
        for (int index = 0; index < MaxFaces && faceIndex_ < 0; ++index) {
            const FontPtr face(TTF_OpenFontIndex(file_.c_str(), pixels, index));
            if (face == nullptr) {
                break;
            }
            const char* name = TTF_FontFaceFamilyName(face.get());
            if (name != nullptr && family_ == name) {
                faceIndex_ = index;
            }
        }
        // A single font of another family still draws text.
        faceIndex_ = std::max(faceIndex_, 0);
    }
    FontPtr font(TTF_OpenFontIndex(file_.c_str(), pixels, faceIndex_));
    if (font == nullptr) {
        unusable_ = true;
        LogError("text: cannot open the font " + file_.string() + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_Font* opened = font.get();
    sizes_.emplace(pixels, std::move(font));
    return opened;
}

} // namespace engine::sdl

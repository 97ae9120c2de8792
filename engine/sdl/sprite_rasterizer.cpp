#include "engine/sdl/sprite_rasterizer.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/sprites/image_size.h"

#include <SDL_image.h>

namespace engine::sdl {
namespace {

bool HasSvgExtension(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

} // namespace

bool SpriteRasterizer::IsVector(const std::string& address) {
    const auto known = vector_.find(address);
    if (known != vector_.end()) {
        return known->second;
    }
    const auto file = HasAssets() ? GetAssets().MediaFile(address) : std::nullopt;
    return vector_[address] = file && HasSvgExtension(*file);
}

SurfacePtr SpriteRasterizer::Rasterize(const std::string& address, int width, int height) {
    const auto file = HasAssets() ? GetAssets().MediaFile(address) : std::nullopt;
    if (!file) {
        return Fail(address, "no picture at this address");
    }
    // Only a picture that passed the checks reaches SDL_image: one without a size, with entities
    // or naming an outside file is never handed to it.
    if (const sprites::PictureRead picture = sprites::ReadPicture(*file); !picture.size) {
        return Fail(address, file->filename().string() + " " + picture.fault);
    }
    SDL_RWops* stream = SDL_RWFromFile(file->c_str(), "rb");
    if (stream == nullptr) {
        return Fail(address, SDL_GetError());
    }
    SurfacePtr loaded(HasSvgExtension(*file) ? IMG_LoadSizedSVG_RW(stream, width, height)
                                             : IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
    if (loaded == nullptr) {
        return Fail(address, IMG_GetError());
    }
    // One pixel format for every picture, with alpha, so tints and blending behave the same; the
    // order of the screen's own channels, so SDL blends them on its fast path.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (converted == nullptr) {
        return Fail(address, SDL_GetError());
    }
    return converted;
}

SurfacePtr SpriteRasterizer::RasterizeAt(const std::string& address, int width, int height) {
    SurfacePtr picture = Rasterize(address, width, height);
    if (picture == nullptr || (picture->w == width && picture->h == height)) {
        return picture;
    }
    SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture->format->format));
    if (stretched == nullptr ||
        SDL_SoftStretchLinear(picture.get(), nullptr, stretched.get(), nullptr) != 0) {
        return Fail(address, SDL_GetError());
    }
    return stretched;
}

SurfacePtr SpriteRasterizer::Fail(const std::string& address, const std::string& why) {
    if (reported_.insert(address).second) {
        LogError("sprite \"" + address + "\" cannot be drawn: " + why);
    }
    return nullptr;
}

} // namespace engine::sdl

#pragma once

#include "engine/sdl/sdl_handles.h"

#include <set>
#include <string>
#include <unordered_map>

namespace engine::sdl {

// Turns the picture at a sprite address (AssetSystem::MediaFile) into pixels: an SVG file at the
// size asked for, so vector art stays sharp at any size; a PNG file at its own size, for the
// renderer to scale. A missing or broken picture is logged once per address and gives null.
class SpriteRasterizer {
public:
    SurfacePtr Rasterize(const std::string& address, int width, int height);
    // Exactly width x height, whatever the picture: a PNG file is stretched to it.
    SurfacePtr RasterizeAt(const std::string& address, int width, int height);
    // PNG pictures keep one size whatever is asked, so their cache needs no size in its key.
    bool IsVector(const std::string& address);

private:
    SurfacePtr Fail(const std::string& address, const std::string& why);

    std::set<std::string> reported_;
    std::unordered_map<std::string, bool> vector_;
};

} // namespace engine::sdl

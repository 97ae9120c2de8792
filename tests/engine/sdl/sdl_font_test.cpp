#include "engine/sdl/sdl_font.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::sdl {
namespace {

// One face serves every size: what a size measures does not hang on the size asked before it.
TEST(SdlFontTest, EachSizeMeasuresAndRendersTheSameWhicheverSizeCameBefore) {
    const std::string line = "Derez 城 ¡Sí!";
    const SdlFont shared;
    for (const float size : {18.0f, 40.0f, 24.4f, 18.0f, 40.0f}) {
        // Asked for this size first.
        const SdlFont fresh;
        EXPECT_EQ(shared.LineWidth(line, size), fresh.LineWidth(line, size)) << size;
        EXPECT_EQ(shared.LineHeight(size), fresh.LineHeight(size)) << size;
        const SurfacePtr rendered = shared.Render(line, size);
        ASSERT_NE(rendered, nullptr) << size;
        EXPECT_EQ(rendered->w, static_cast<int>(shared.LineWidth(line, size))) << size;
    }
    EXPECT_LT(shared.LineWidth(line, 18), shared.LineWidth(line, 40));
}

} // namespace
} // namespace engine::sdl

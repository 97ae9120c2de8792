/*
 * Gives text layout the measurer it asks for widths and heights: the installed one, or a built-in
 * that needs no font. The choice is shared by the whole process, so changing it affects later
 * calls everywhere.
 */
#include "engine/ui/text_measurer.h"

#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

const FixedAdvanceTextMeasurer fixedAdvance;
// Not owned and never freed here; null selects the built-in measurer.
const TextMeasurer* installed = nullptr;

// CJK ideographs, kana, hangul and full-width forms take a full advance.
bool IsWide(char32_t codePoint) {
    return (codePoint >= 0x1100 && codePoint <= 0x115F) || (codePoint >= 0x2E80 && codePoint <= 0xA4CF) ||
           (codePoint >= 0xAC00 && codePoint <= 0xD7A3) || (codePoint >= 0xF900 && codePoint <= 0xFAFF) ||
           (codePoint >= 0xFE30 && codePoint <= 0xFE4F) || (codePoint >= 0xFF00 && codePoint <= 0xFF60) ||
           (codePoint >= 0xFFE0 && codePoint <= 0xFFE6) || (codePoint >= 0x20000 && codePoint <= 0x3FFFD);
}

} // namespace

float FixedAdvanceTextMeasurer::LineWidth(const std::string& utf8, float pixelSize) const {
    float advances = 0;
    for (const char32_t codePoint : DecodeUtf8(utf8)) {
        // At a size of 20, `aあ` is (0.5 + 1) * 20 = 30 pixels wide.
        advances += IsWide(codePoint) ? 1.0f : 0.5f;
    }
    return advances * pixelSize;
}

float FixedAdvanceTextMeasurer::LineHeight(float pixelSize) const {
    return 1.25f * pixelSize;
}

void SetTextMeasurer(const TextMeasurer* measurer) {
    installed = measurer;
}

const TextMeasurer& CurrentTextMeasurer() {
    return installed != nullptr ? *installed : fixedAdvance;
}

} // namespace engine::ui

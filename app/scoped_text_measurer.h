#pragma once

#include "engine/ui/text_measurer.h"

namespace app {

// Text layout measures with the front end's font while this lives.
class ScopedTextMeasurer {
public:
    explicit ScopedTextMeasurer(const engine::ui::TextMeasurer& measurer) {
        engine::ui::SetTextMeasurer(&measurer);
    }
    ~ScopedTextMeasurer() { engine::ui::SetTextMeasurer(nullptr); }
    ScopedTextMeasurer(const ScopedTextMeasurer&) = delete;
    ScopedTextMeasurer& operator=(const ScopedTextMeasurer&) = delete;
};

} // namespace app

#pragma once

#include "engine/renderer.h"
#include "engine/ui/draw_list.h"

#include <vector>

namespace support {

// Keeps a copy of every draw list it is handed, in frame order.
class RecordingRenderer final : public engine::Renderer {
public:
    void Draw(const engine::ui::DrawList& list) override { frames.push_back(list); }

    std::vector<engine::ui::DrawList> frames;
};

} // namespace support

#pragma once

#include "state/services/services.h"

#include <vector>

namespace support {

// Counts the trips to the background and keeps the tap particles' points.
class RecordingFrontEnd final : public services::FrontEndPort {
public:
    ~RecordingFrontEnd() override { services::Services::Uninstall(*this); }

    void MoveToBackground() override { ++backgrounds; }
    void EmitTapParticle(engine::Vector3 worldPoint) override { particles.push_back(worldPoint); }

    int backgrounds = 0;
    std::vector<engine::Vector3> particles;
};

} // namespace support

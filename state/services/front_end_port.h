#pragma once

#include "engine/vector.h"

namespace services {

// What the driver asks of the program's front end: the window and the tap feedback drawn over
// the screen.
class FrontEndPort {
public:
    virtual ~FrontEndPort() = default;
    // Sends the app to the background; it keeps running.
    virtual void MoveToBackground() = 0;
    // Emits one tap particle at a world point.
    virtual void EmitTapParticle(engine::Vector3 worldPoint) = 0;
};

// No window: the app stays where it is, and no particle shows.
class NullFrontEnd final : public FrontEndPort {
public:
    void MoveToBackground() override {}
    void EmitTapParticle(engine::Vector3) override {}
};

} // namespace services

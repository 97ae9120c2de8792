#pragma once

#include "engine/behaviour.h"

// Fits its UI panel to the screen's safe area by anchors: every frame in a development build
// (while the safe mode switch is on), once in a release build. The desktop reports no
// orientation; a screen below one pixel waits for the next frame.
class SafeAreaPanel final : public engine::Behaviour {
public:
    int postOrientation = 0;
    bool isSet = false;

protected:
    void Update() override;
};

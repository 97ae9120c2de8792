#pragma once

#include "state/config/settings.h"

// Runs a test as a production or development build; restores the mode afterwards.
class BuildMode {
public:
    explicit BuildMode(bool productionMode) { Settings::ProductionMode = productionMode; }
    ~BuildMode() { Settings::ProductionMode = saved_; }
    BuildMode(const BuildMode&) = delete;
    BuildMode& operator=(const BuildMode&) = delete;

private:
    bool saved_ = Settings::ProductionMode;
};

// Developer logs and alerts on.
struct DevelopmentBuild : BuildMode {
    DevelopmentBuild() : BuildMode(false) {}
};

struct ProductionBuild : BuildMode {
    ProductionBuild() : BuildMode(true) {}
};

#pragma once

#include "state/settings.h"

// Runs a test as a development build (developer logs and alerts on); restores the mode afterwards.
class DevelopmentBuild {
public:
    DevelopmentBuild() { Settings::ProductionMode = false; }
    ~DevelopmentBuild() { Settings::ProductionMode = saved_; }
    DevelopmentBuild(const DevelopmentBuild&) = delete;
    DevelopmentBuild& operator=(const DevelopmentBuild&) = delete;

private:
    bool saved_ = Settings::ProductionMode;
};

#pragma once

#include "state/services/services.h"

namespace support {

// Counts the backend calls. Installed by the fixture; lets go of the run's services when it goes.
class RecordingBackend final : public services::BackendPort {
public:
    ~RecordingBackend() override { services::Services::Uninstall(*this); }

    void Init() override { ++inits; }
    void AfterCoreDataLoad() override { ++grantChecks; }

    int inits = 0;
    int grantChecks = 0;
};

} // namespace support

#pragma once

namespace services {

// The online backend as the game sees it: the sign-in and the operator's records. Its calls
// return at once; their effects come when the backend answers.
class BackendPort {
public:
    virtual ~BackendPort() = default;
    // Starts the sign-in; the driver calls it once, on its first frame after the saved game loaded.
    virtual void Init() = 0;
    // Collects a pending operator prayer grant for the loaded saved game (the title's tap).
    virtual void AfterCoreDataLoad() = 0;
};

// Offline: never signed in, nothing collected.
class NullBackend final : public BackendPort {
public:
    void Init() override {}
    void AfterCoreDataLoad() override {}
};

} // namespace services

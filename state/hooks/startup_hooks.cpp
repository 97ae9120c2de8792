#include "state/hooks/startup_hooks.h"

#include "engine/run_statics.h"

StartupHooks& StartupHooks::Instance() {
    static StartupHooks hooks;
    return hooks;
}

namespace {

// A new run starts with no handler installed.
const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { StartupHooks::Instance() = {}; }};

} // namespace

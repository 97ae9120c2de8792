#include "state/hooks/startup_hooks.h"

StartupHooks& StartupHooks::Instance() {
    static StartupHooks hooks;
    return hooks;
}

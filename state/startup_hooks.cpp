/*
 * Holds the one shared StartupHooks, built on the first Instance call.
 */
#include "state/startup_hooks.h"

StartupHooks& StartupHooks::Instance() {
    static StartupHooks hooks;
    return hooks;
}

/*
 * Gives each action its own try block inside the loop, so a throw ends that action and not the
 * iteration.
 */
#include "engine/run_all.h"

#include "engine/first_error.h"

namespace engine {

void RunAll(const std::vector<std::function<void()>>& actions) {
    FirstError firstError;
    for (const auto& action : actions) {
        try {
            action();
        } catch (...) {
            firstError.Capture();
        }
    }
    firstError.RethrowIfAny();
}

} // namespace engine

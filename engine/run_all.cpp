#include "engine/run_all.h"

#include <exception>

namespace engine {

void RunAll(const std::vector<std::function<void()>>& actions) {
    std::exception_ptr firstError;
    for (const auto& action : actions) {
        try {
            action();
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace engine

#include "engine/task.h"

#include "engine/log.h"

#include <string>

namespace engine {

namespace {

std::function<void(std::exception_ptr)>& UnobservedHandler() {
    static std::function<void(std::exception_ptr)> handler;
    return handler;
}

} // namespace

void SetUnobservedTaskErrorHandler(std::function<void(std::exception_ptr)> handler) {
    UnobservedHandler() = std::move(handler);
}

namespace detail {

void ReportUnobservedTaskError(std::exception_ptr error) {
    if (UnobservedHandler()) {
        UnobservedHandler()(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogError(std::string("unobserved task error: ") + e.what());
    } catch (...) {
        LogError("unobserved task error of an unknown type");
    }
}

void TaskPromiseBase::ReportUnobservedErrorUnlessCancelled() noexcept {
    try {
        std::rethrow_exception(error_);
    } catch (const TaskCancelled&) {
        // Ending with its owner is the expected fate of an owned task.
    } catch (...) {
        try {
            ReportUnobservedTaskError(error_);
        } catch (...) {
            // A handler that throws from a destructor would end the program.
        }
    }
}

} // namespace detail

} // namespace engine

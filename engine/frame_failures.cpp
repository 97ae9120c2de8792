/*
 * Logs a failure and, when failing hard, keeps it in the slot that Entered rethrows from.
 */
#include "engine/frame_failures.h"

#include "engine/game_object.h"
#include "engine/log.h"

#include <exception>
#include <string>

namespace engine {
namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        // An exception_ptr cannot be read directly, so it is rethrown to reach its message; it
        // must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

} // namespace

void FrameFailures::Report(const char* hook, const GameObject* object, std::exception_ptr error) noexcept {
    try {
        std::string line = hook;
        if (object != nullptr) {
            line += " of \"" + object->Name() + "\"";
        }
        LogError(line + " failed: " + Describe(error));
    } catch (...) {
        // Out of memory while describing it: the failure itself is still kept below.
    }
    // In the other mode nothing is kept, so Entered has nothing to rethrow.
    if (mode_ == Mode::FailHard) {
        first_.Keep(std::move(error));
    }
}

} // namespace engine

#pragma once

#include <exception>
#include <utility>

namespace engine {

// Lets a batch (a resume pass, a timer tick, a broadcast) give every member its turn and then
// report the first failure among them.
class FirstError {
public:
    // Inside a catch block: keeps the exception being handled unless an earlier one is kept.
    void Capture() noexcept { Keep(std::current_exception()); }
    void Keep(std::exception_ptr error) noexcept {
        if (!error_) {
            error_ = std::move(error);
        }
    }
    void RethrowIfAny() {
        if (error_) {
            std::rethrow_exception(std::exchange(error_, nullptr));
        }
    }

private:
    std::exception_ptr error_;
};

} // namespace engine

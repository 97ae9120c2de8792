/*
 * Carries either a value or a failure status out of a call. Both constructors convert implicitly,
 * so a method can return a value or a Status directly, and callers ask Ok before Value.
 */
#pragma once

#include "backend/api/status.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace backend {

// A value, or the status of why there is none.
template <class T> class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Status failure) : status_(std::move(failure)) {
        // An Ok status here would leave a result that claims success with nothing to give.
        if (status_.Ok()) {
            throw std::logic_error("a result without a value needs a failure status");
        }
    }

    bool Ok() const { return value_.has_value(); }
    const Status& GetStatus() const { return status_; }
    const T& Value() const {
        if (!value_) {
            throw std::logic_error("the value of a failed result: " + status_.Describe());
        }
        return *value_;
    }
    T& Value() {
        if (!value_) {
            throw std::logic_error("the value of a failed result: " + status_.Describe());
        }
        return *value_;
    }

private:
    std::optional<T> value_;
    Status status_;
};

} // namespace backend

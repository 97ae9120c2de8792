#pragma once

#include "engine/clock.h"

namespace tools::balance {

// The campaign's own time: days pass in a moment, and every rule that reads a clock sees them pass.
class SimulatedClock final : public engine::Clock {
public:
    engine::DateTime UtcNow() const override { return now_; }
    int LocalOffsetSeconds(engine::DateTime) const override { return 0; }
    double MonotonicSeconds() const override { return monotonic_; }
    // The simulated player never suspends the machine.
    double BootSeconds() const override { return monotonic_; }

    void Advance(double seconds) {
        now_ = now_.AddSeconds(seconds);
        monotonic_ += seconds;
    }

private:
    engine::DateTime now_ = engine::DateTime::FromCivil({2026, 1, 1, 0, 0, 0, 0}, engine::DateTimeKind::Utc);
    double monotonic_ = 0;
};

} // namespace tools::balance

#pragma once

#include "engine/clock.h"

namespace support {

// A clock the test sets by hand; installed for its lifetime.
class FakeClock final : public engine::Clock {
public:
    FakeClock() { engine::SetClock(this); }
    ~FakeClock() override { engine::SetClock(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    engine::DateTime UtcNow() const override { return now; }
    int LocalOffsetSeconds(engine::DateTime) const override { return offsetSeconds; }
    double MonotonicSeconds() const override { return monotonic; }

    void Advance(double seconds) {
        now = now.AddSeconds(seconds);
        monotonic += seconds;
    }

    engine::DateTime now = engine::DateTime::FromCivil({2026, 1, 1, 0, 0, 0, 0}, engine::DateTimeKind::Utc);
    int offsetSeconds = 0;
    double monotonic = 1000.0;
};

} // namespace support

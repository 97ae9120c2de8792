#pragma once

#include "engine/clock.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace support {

// The offset of US Eastern time at a UTC instant: UTC-4 from the second Sunday of March at 02:00
// local to the first Sunday of November at 02:00 local, else UTC-5.
int NewYorkOffsetSeconds(engine::DateTime utcInstant);

// A clock the test sets by hand; installed for its lifetime. Its local offset is fixed, or follows
// a zone rule when one is given.
class FakeClock final : public engine::Clock {
public:
    using ZoneRule = std::function<int(engine::DateTime utcInstant)>;

    FakeClock() { engine::SetClock(this); }
    ~FakeClock() override { engine::SetClock(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    engine::DateTime UtcNow() const override { return now; }
    int LocalOffsetSeconds(engine::DateTime utcInstant) const override {
        return zone ? zone(utcInstant) : offsetSeconds;
    }
    double MonotonicSeconds() const override { return monotonic; }
    double BootSeconds() const override { return boot; }

    // Time passing while the device is awake: every clock moves.
    void Advance(double seconds) {
        now = now.AddSeconds(seconds);
        monotonic += seconds;
        boot += seconds;
    }
    // Time passing while the device is suspended: the monotonic clock stands still.
    void Suspend(double seconds) {
        now = now.AddSeconds(seconds);
        boot += seconds;
    }

    engine::DateTime now = engine::DateTime::FromCivil({2026, 1, 1, 0, 0, 0, 0}, engine::DateTimeKind::Utc);
    int offsetSeconds = 0;
    ZoneRule zone;
    double monotonic = 1000.0;
    double boot = 5000.0;
};

// A device's time zone for the table tests of time rules: a fixed offset from new year, or New
// York's rule from half an hour before one of its switches, when local time and UTC part by one
// more or one less hour.
struct TimeZoneCase {
    std::string name;
    int offsetSeconds = 0;
    FakeClock::ZoneRule rule;
    engine::DateTime start;

    // Sets the clock's zone and moves it to the start.
    void ApplyTo(FakeClock& clock) const;
};

std::vector<TimeZoneCase> TimeZoneCases();

// Test names and failure messages show the zone by its name.
inline void PrintTo(const TimeZoneCase& zone, std::ostream* out) {
    *out << zone.name;
}

} // namespace support

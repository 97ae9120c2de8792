#pragma once

#include "engine/date_time.h"

namespace engine {

// Wall-clock and monotonic time. Game code reads time only through the installed clock so tests
// can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // Offset of the device's local time from UTC, in seconds, at the given UTC instant.
    virtual int LocalOffsetSeconds(DateTime utcInstant) const = 0;
    // Seconds since an arbitrary fixed start; never goes back. Stands still while the device is
    // suspended, so frame pacing never sees the sleep.
    virtual double MonotonicSeconds() const = 0;
    // Seconds since the device started, suspended time included; never goes back. What elapsed
    // real time is measured on.
    virtual double BootSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    int LocalOffsetSeconds(DateTime utcInstant) const override;
    double MonotonicSeconds() const override;
    double BootSeconds() const override;
};

// The installed clock; a SystemClock until SetClock installs another. SetClock(nullptr) restores it.
Clock& GetClock();
void SetClock(Clock* clock);

inline DateTime UtcNow() {
    return GetClock().UtcNow();
}
DateTime LocalNow();

} // namespace engine

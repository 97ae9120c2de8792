/*
 * Reads the system's clocks and holds the one installed clock that the free functions go through.
 */
#include "engine/clock.h"

#include <chrono>
#include <ctime>
#include <time.h>

namespace engine {
namespace {

Clock* installed = nullptr;

Clock& System() {
    static SystemClock clock;
    return clock;
}

} // namespace

DateTime SystemClock::UtcNow() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Kept as whole 100 ns ticks: a present-day time held as a double of seconds moves in steps of
    // about 240 ns.
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime::FromUnixSeconds(0).AddTicks(ticks);
}

int SystemClock::LocalOffsetSeconds(DateTime utcInstant) const {
    const auto seconds = static_cast<std::time_t>(utcInstant.ToUnixSeconds());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // When the conversion fails, local time is taken to be UTC.
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff);
}

double SystemClock::MonotonicSeconds() const {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

double SystemClock::BootSeconds() const {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        // The fallback leaves out suspended time.
        return MonotonicSeconds();
    }
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

Clock& GetClock() {
    return installed != nullptr ? *installed : System();
}

void SetClock(Clock* clock) {
    // Only the pointer is kept, so the clock must outlive its installation.
    installed = clock;
}

DateTime LocalNow() {
    return ToLocal(UtcNow());
}

} // namespace engine

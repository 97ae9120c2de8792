/*
 * Keeps one process-wide flag, set by the signal handler and polled through Requested; the
 * destructor puts back the handlers that construction replaced.
 */
#include "app/stop_signals.h"

namespace app {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

} // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal arriving during setup is not wiped out.
    stopRequested = 0;
    previousInterrupt_ = std::signal(SIGINT, RequestStop);
    previousTerminate_ = std::signal(SIGTERM, RequestStop);
}

StopSignals::~StopSignals() {
    std::signal(SIGINT, previousInterrupt_);
    std::signal(SIGTERM, previousTerminate_);
}

bool StopSignals::Requested() const {
    return stopRequested != 0;
}

} // namespace app

#pragma once

#include <csignal>

namespace app {

// Routes SIGINT and SIGTERM to a stop request for its lifetime, so a run can end cleanly.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool Requested() const;

private:
    void (*previousInterrupt_)(int);
    void (*previousTerminate_)(int);
};

} // namespace app

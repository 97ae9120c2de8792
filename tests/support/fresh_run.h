#pragma once

#include "engine/run_statics.h"

namespace support {

// Every static of a run at its first state when a fixture starts and again when it ends. Declared
// as a fixture's last member, it ends first, while the content, data folder and clocks those
// statics may still hold are installed.
class FreshRun {
public:
    FreshRun() { engine::ResetRunStatics(); }
    ~FreshRun() { engine::ResetRunStatics(); }
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;
};

} // namespace support

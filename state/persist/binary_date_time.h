#pragma once

#include "engine/date_time.h"

#include <cstdint>
#include <optional>

// The signed 64-bit form of a date-time used by date preferences and backend records: bits 0-61
// hold ticks, bit 62 marks UTC, bit 63 marks local time. A local time is stored as the same instant
// in UTC, so the number is negative, and it reads back in the reading device's local time.
class BinaryDateTime {
public:
    static std::int64_t ToBinary(engine::DateTime value);
    // Nothing for a number no date-time encodes to (both kind bits, ticks out of range).
    static std::optional<engine::DateTime> FromBinary(std::int64_t binary);
};

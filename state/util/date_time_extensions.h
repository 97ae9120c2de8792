#pragma once

#include "engine/date_time.h"

#include <string>

// Fixed text patterns of a date-time, read in its own calendar. The separators are always "/" and
// ":". A value outside 0001-01-01 to 9999-12-31 throws std::out_of_range, except from
// ToShortPattern, which gives "".
class DateTimeExtensions {
public:
    static std::string ToPattern(engine::DateTime value);             // yyyy/MM/dd HH:mm:ss
    static std::string ToMiddlePattern(engine::DateTime value);       // yyyy/MM/dd HH:mm
    static std::string ToShortPattern(engine::DateTime value);        // MM/dd HH:mm
    static std::string ToShortDatePattern(engine::DateTime value);    // yyyy/MM/dd
    static std::string ToLongDatePattern(engine::DateTime value);     // yyyy年M月d日
    static std::string ToFullDateTimePattern(engine::DateTime value); // yyyy年M月d日 HH:mm:ss
    static std::string ToShortTimePattern(engine::DateTime value);    // HH:mm
    static std::string ToLongTimePattern(engine::DateTime value);     // HH:mm:ss
};

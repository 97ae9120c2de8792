/*
 * Turns a date-time into fixed text in two steps: Civil checks the tick range and splits the value
 * into calendar fields, and Format prints them with a printf pattern. The public methods differ in
 * their pattern and the fields they pass.
 */
#include "state/util/date_time_extensions.h"

#include <cstdio>
#include <stdexcept>

namespace {

engine::CivilTime Civil(engine::DateTime value) {
    // Both bounds are valid values; the check comes before the split, so ToCivil gets only ticks
    // within them.
    if (value.ticks < 0 || value.ticks > engine::DateTime::MaxTicks) {
        throw std::out_of_range("date-time ticks out of range: " + std::to_string(value.ticks));
    }
    return value.ToCivil();
}

// The fields must match the pattern's conversions in number and type. Text beyond 95 bytes would
// be cut; the longest pattern here needs 26 in UTF-8 for a four-digit year.
template <typename... Fields> std::string Format(const char* pattern, Fields... fields) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, fields...);
    return text;
}

} // namespace

std::string DateTimeExtensions::ToPattern(engine::DateTime value) {
    const auto c = Civil(value);
    return Format("%04d/%02d/%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

std::string DateTimeExtensions::ToMiddlePattern(engine::DateTime value) {
    const auto c = Civil(value);
    return Format("%04d/%02d/%02d %02d:%02d", c.year, c.month, c.day, c.hour, c.minute);
}

std::string DateTimeExtensions::ToShortPattern(engine::DateTime value) {
    try {
        const auto c = Civil(value);
        return Format("%02d/%02d %02d:%02d", c.month, c.day, c.hour, c.minute);
    } catch (const std::exception&) {
        return "";
    }
}

std::string DateTimeExtensions::ToShortDatePattern(engine::DateTime value) {
    const auto c = Civil(value);
    return Format("%04d/%02d/%02d", c.year, c.month, c.day);
}

// Month and day carry no leading zero: 5 March 2024 gives "2024年3月5日", where ToShortDatePattern
// gives "2024/03/05".
std::string DateTimeExtensions::ToLongDatePattern(engine::DateTime value) {
    const auto c = Civil(value);
    return Format("%04d年%d月%d日", c.year, c.month, c.day);
}

std::string DateTimeExtensions::ToFullDateTimePattern(engine::DateTime value) {
    const auto c = Civil(value);
    return Format("%04d年%d月%d日 %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

std::string DateTimeExtensions::ToShortTimePattern(engine::DateTime value) {
    const auto c = Civil(value);
    return Format("%02d:%02d", c.hour, c.minute);
}

std::string DateTimeExtensions::ToLongTimePattern(engine::DateTime value) {
    const auto c = Civil(value);
    return Format("%02d:%02d:%02d", c.hour, c.minute, c.second);
}

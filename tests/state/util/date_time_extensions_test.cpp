/*
 * Checks the text forms of a date and time, and what the formatters do with a tick count outside
 * the valid range.
 */
#include "state/util/date_time_extensions.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTimeExtensionsTest, PatternsUseFixedSeparators) {
    // Single-digit parts show the padding: slash and colon forms write 03 and 09, while the long
    // date writes 3月7日 without zeros.
    const DateTime value = DateTime::FromCivil({2026, 3, 7, 9, 5, 4, 0}, DateTimeKind::Local);
    EXPECT_EQ(DateTimeExtensions::ToPattern(value), "2026/03/07 09:05:04");
    EXPECT_EQ(DateTimeExtensions::ToMiddlePattern(value), "2026/03/07 09:05");
    EXPECT_EQ(DateTimeExtensions::ToShortPattern(value), "03/07 09:05");
    EXPECT_EQ(DateTimeExtensions::ToShortDatePattern(value), "2026/03/07");
    EXPECT_EQ(DateTimeExtensions::ToLongDatePattern(value), "2026年3月7日");
    EXPECT_EQ(DateTimeExtensions::ToFullDateTimePattern(value), "2026年3月7日 09:05:04");
    EXPECT_EQ(DateTimeExtensions::ToShortTimePattern(value), "09:05");
    EXPECT_EQ(DateTimeExtensions::ToLongTimePattern(value), "09:05:04");

    // The year is padded to four digits, and the fraction just short of a full second is cut, not
    // rounded up to the next year.
    const DateTime late = DateTime::FromCivil({987, 12, 31, 23, 59, 59, 9'999'999}, DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::ToFullDateTimePattern(late), "0987年12月31日 23:59:59");
}

TEST(DateTimeExtensionsTest, AValueOutOfRangeFailsExceptForTheShortPattern) {
    for (const DateTime value :
         {DateTime{-1, DateTimeKind::Utc}, DateTime{DateTime::MaxTicks + 1, DateTimeKind::Utc}}) {
        // Callers of the short pattern get an empty text for such a value; the other two patterns
        // tried here throw.
        EXPECT_EQ(DateTimeExtensions::ToShortPattern(value), "");
        EXPECT_THROW(DateTimeExtensions::ToPattern(value), std::out_of_range);
        EXPECT_THROW(DateTimeExtensions::ToShortTimePattern(value), std::out_of_range);
    }
}

} // namespace

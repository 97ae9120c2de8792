/*
 * Checks that a DateTime survives the trip through the signed 64-bit number it is stored as, with
 * its kind held in the two bits above the ticks. The tests encode with ToBinary, decode with
 * FromBinary and compare some numbers with values built by hand, which pins the stored format
 * itself. The local cases also depend on the offset in the fake clock, which both directions use.
 */
#include "state/persist/binary_date_time.h"
#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

namespace {

using engine::CivilTime;
using engine::DateTime;
using engine::DateTimeKind;

constexpr std::int64_t UtcBit = std::int64_t{1} << 62;

TEST(BinaryDateTimeTest, UtcAndUnspecifiedKeepTheirTicks) {
    const DateTime utc = DateTime::FromCivil({2026, 1, 1, 0, 0, 0, 1}, DateTimeKind::Utc);
    EXPECT_EQ(BinaryDateTime::ToBinary(utc), utc.ticks | UtcBit);
    EXPECT_EQ(BinaryDateTime::FromBinary(BinaryDateTime::ToBinary(utc)), utc);

    // Unspecified sets neither kind bit, so its number is the bare tick count.
    const DateTime unspecified{utc.ticks, DateTimeKind::Unspecified};
    EXPECT_EQ(BinaryDateTime::ToBinary(unspecified), utc.ticks);
    EXPECT_EQ(BinaryDateTime::FromBinary(utc.ticks), unspecified);

    for (const DateTime edge :
         {DateTime{0, DateTimeKind::Utc}, DateTime{DateTime::MaxTicks, DateTimeKind::Utc}}) {
        EXPECT_EQ(BinaryDateTime::FromBinary(BinaryDateTime::ToBinary(edge)), edge);
    }
}

TEST(BinaryDateTimeTest, LocalTimeIsStoredAsItsUtcInstantAndIsNegative) {
    support::FakeClock clock;
    clock.offsetSeconds = 9 * 3600;
    // The second lies before the first UTC day and wraps.
    for (const CivilTime civil : {CivilTime{2026, 1, 1, 9, 30, 0, 0}, CivilTime{1, 1, 1, 3, 0, 0, 0}}) {
        SCOPED_TRACE(civil.year);
        const DateTime local = DateTime::FromCivil(civil, DateTimeKind::Local);
        const std::int64_t binary = BinaryDateTime::ToBinary(local);
        EXPECT_LT(binary, 0);
        EXPECT_EQ(BinaryDateTime::FromBinary(binary), local);
    }

    // 09:30 at nine hours ahead is stored as 00:30 UTC with bit 63 set; the expected number is put
    // together unsigned because that bit is the sign.
    const DateTime local = DateTime::FromCivil({2026, 1, 1, 9, 30, 0, 0}, DateTimeKind::Local);
    const std::int64_t binary = BinaryDateTime::ToBinary(local);
    const std::int64_t utcTicks = DateTime::FromCivil({2026, 1, 1, 0, 30, 0, 0}, DateTimeKind::Utc).ticks;
    EXPECT_EQ(binary,
              static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | (std::uint64_t{1} << 63)));

    // Read on a device one hour behind: the same instant in that device's local time.
    clock.offsetSeconds = 8 * 3600;
    EXPECT_EQ(BinaryDateTime::FromBinary(binary),
              (DateTime::FromCivil({2026, 1, 1, 8, 30, 0, 0}, DateTimeKind::Local)));
}

TEST(BinaryDateTimeTest, NumbersNoDateTimeEncodesToGiveNothing) {
    EXPECT_FALSE(BinaryDateTime::FromBinary(-1).has_value()); // both kind bits
    // One past MaxTicks is refused with no kind bit set and with the UTC bit alike.
    EXPECT_FALSE(BinaryDateTime::FromBinary(DateTime::MaxTicks + 1).has_value());
    EXPECT_FALSE(BinaryDateTime::FromBinary((DateTime::MaxTicks + 1) | UtcBit).has_value());
}

} // namespace

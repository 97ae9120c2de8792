/*
 * Covers the bool and date helpers that sit on top of integer and text preferences, using
 * preferences held in memory and a fake clock. Dates are stored as the decimal text of their
 * BinaryDateTime number, so reading has to cope with text that is no number or encodes no date.
 * Ages are then worked out from the stored date.
 */
#include "state/config/player_prefs_keys.h"
#include "state/persist/binary_date_time.h"
#include "state/persist/player_prefs_ex.h"
#include "tests/support/captured_log.h"
#include "tests/support/fake_clock.h"
#include "tests/support/memory_preferences.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The helpers take neither the preferences nor the clock as an argument, so both members must be
// alive before PlayerPrefsEx is called.
class PlayerPrefsExTest : public ::testing::Test {
protected:
    support::MemoryPreferences preferences;
    support::FakeClock clock;
};

// 2 is the mark for not set: with it, or with no entry, the default decides. In the other rows 1
// and 3 are true and 0 and -1 false, against the default each time.
TEST_F(PlayerPrefsExTest, GetBoolWithADefaultReadsAnUnsetKeyAsTwo) {
    const struct {
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    } cases[] = {
        {std::nullopt, true, true},
        {std::nullopt, false, false},
        {2, true, true},
        {2, false, false},
        {1, false, true},
        {0, true, false},
        {3, false, true},
        {-1, true, false},
    };
    for (const auto& c : cases) {
        // The rows share one key, so without this an unset row could see the value of an earlier
        // one.
        preferences.DeleteKey("flag");
        if (c.stored) {
            preferences.SetInt("flag", *c.stored);
        }
        EXPECT_EQ(PlayerPrefsEx::GetBool("flag", c.defaultValue), c.expected)
            << (c.stored ? std::to_string(*c.stored) : "unset") << " default " << c.defaultValue;
    }
}

TEST_F(PlayerPrefsExTest, SetBoolStoresOneOrZero) {
    const auto key = ToString(PlayerPrefsKeys::ReviewWriteFlg);
    EXPECT_FALSE(PlayerPrefsEx::GetBool(key));
    PlayerPrefsEx::SetBool(key, true);
    EXPECT_EQ(preferences.GetInt(key), 1);
    EXPECT_TRUE(PlayerPrefsEx::GetBool(key));
    PlayerPrefsEx::SetBool(key, false);
    // The default of 9 tells a stored 0 from a missing key.
    EXPECT_EQ(preferences.GetInt(key, 9), 0);
    EXPECT_FALSE(PlayerPrefsEx::GetBool(key));
}

TEST_F(PlayerPrefsExTest, DatesAreTheDecimalTextOfTheirBinaryForm) {
    const auto key = ToString(PlayerPrefsKeys::ReviewWriteDate);
    const DateTime utc = DateTime::FromCivil({2026, 5, 6, 7, 8, 9, 0}, DateTimeKind::Utc);
    PlayerPrefsEx::SetDateTime(key, utc);
    EXPECT_EQ(preferences.GetString(key), std::to_string(BinaryDateTime::ToBinary(utc)));
    EXPECT_EQ(PlayerPrefsEx::GetDateTime(key), utc);
}

TEST_F(PlayerPrefsExTest, ALocalDateReadsBackInLocalTimeOnTheSameDevice) {
    clock.offsetSeconds = 9 * 3600;
    const auto key = ToString(PlayerPrefsKeys::AdHideTime);
    const DateTime local = DateTime::FromCivil({2026, 1, 1, 21, 0, 0, 0}, DateTimeKind::Local);
    PlayerPrefsEx::SetDateTime(key, local);
    // A local date has the top bit of its number set, hence the minus sign.
    EXPECT_EQ(preferences.GetString(key).front(), '-');
    EXPECT_EQ(PlayerPrefsEx::GetDateTime(key), local);
}

TEST_F(PlayerPrefsExTest, MissingEmptyOrDamagedDatesGiveNothing) {
    support::CapturedLog log;
    EXPECT_FALSE(PlayerPrefsEx::GetDateTime("AdTapTime").has_value());
    preferences.SetString("AdTapTime", "");
    EXPECT_FALSE(PlayerPrefsEx::GetDateTime("AdTapTime").has_value());
    // The first is no number, the second has letters after its digits, -1 is a number that encodes
    // no date, and the last does not fit in 64 bits.
    for (const char* text : {"soon", "12abc", "-1", "99999999999999999999"}) {
        preferences.SetString("AdTapTime", text);
        EXPECT_FALSE(PlayerPrefsEx::GetDateTime("AdTapTime").has_value()) << text;
        EXPECT_FALSE(preferences.HasKey("AdTapTime")) << "a damaged text is removed: " << text;
        EXPECT_FALSE(PlayerPrefsEx::GetDateTime("AdTapTime").has_value()) << text;
    }
    // Each text is read twice, but the first read removes it, so the second finds a missing key
    // and logs nothing; the unset and the empty entry above log nothing either.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 4u) << "each damaged text is told once";
    preferences.SetInt("AdTapTime", 5);
    EXPECT_FALSE(PlayerPrefsEx::GetDateTime("AdTapTime").has_value()) << "an int is no date text";
}

TEST_F(PlayerPrefsExTest, AgesCompareInstantsWhateverTheKinds) {
    clock.offsetSeconds = 9 * 3600;
    const DateTime nowUtc = DateTime::FromCivil({2026, 1, 1, 12, 0, 0, 0}, DateTimeKind::Utc);
    // Stored as local time two hours back, measured against a UTC now.
    PlayerPrefsEx::SetDateTime("AdHideTime", engine::ToLocal(nowUtc.AddSeconds(-7200)));
    // The stored local time reads 19:00 and now reads 12:00 UTC; subtracting the bare ticks would
    // give minus seven hours instead of plus two.
    EXPECT_EQ(PlayerPrefsEx::SecondsSince("AdHideTime", nowUtc), 7200.0);
    EXPECT_EQ(PlayerPrefsEx::SecondsSince("AdHideTime", engine::ToLocal(nowUtc)), 7200.0);
    EXPECT_FALSE(PlayerPrefsEx::SecondsSince("AdTapTime", nowUtc).has_value());
}

} // namespace

/*
 * Checks the rules for a chat name: what a typed text is cleaned to, how soon the name may change
 * again, and which time is stamped on it. Clean trims and judges the text, CanChange compares the
 * last stamp with the present, and Set stores a name together with its stamp.
 */
#include "state/models/game_data.h"
#include "state/rules/chat_name.h"
#include "state/startup/data_center.h"
#include "tests/state/build_mode.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fresh_run.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Check = ChatName::Check;

TEST(ChatNameTest, ATypedNameIsTrimmedAndMustBeTwoToTwentyUnitsOfPrintableText) {
    struct Case {
        std::string typed;
        Check check;
        std::string name;
    };
    // Length is counted in UTF-16 units, not in bytes or characters: ten four-byte characters make
    // 20 units, and the a after them makes 21, one too many. Trimming comes first, so a newline at
    // the end is dropped while one inside is refused. The literals are split because a following a
    // or b would be read as part of the hex escape.
    for (const Case& c : {
             Case{"Tarou", Check::Accepted, "Tarou"},
             Case{"  Tarou \n", Check::Accepted, "Tarou"},
             Case{"\xE3\x80\x80城主\xE3\x80\x80", Check::Accepted, "城主"},
             Case{"<b>Bo</b>", Check::Accepted, "<b>Bo</b>"},
             Case{"ab cd", Check::Accepted, "ab cd"},
             Case{std::string(20, 'a'), Check::Accepted, std::string(20, 'a')},
             Case{std::string(21, 'a'), Check::TooLong, ""},
             Case{"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                  "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                  "a",
                  Check::TooLong, ""},
             Case{"", Check::TooShort, ""},
             Case{"   ", Check::TooShort, ""},
             Case{" a ", Check::TooShort, ""},
             Case{"a\tb", Check::Unprintable, ""},
             Case{"a\nb", Check::Unprintable, ""},
             Case{std::string("a\0b", 3), Check::Unprintable, ""},
             Case{"a\x7F"
                  "b",
                  Check::Unprintable, ""},
             Case{"a\xC2\x85"
                  "b",
                  Check::Unprintable, ""},
             Case{"a\xE2\x80\xAE"
                  "b",
                  Check::Unprintable, ""},
             Case{"a\xE2\x80\xA8"
                  "b",
                  Check::Unprintable, ""},
             Case{"a\xE2\x81\xA6"
                  "b",
                  Check::Unprintable, ""},
             Case{"ab\xFF", Check::Unprintable, ""},
         }) {
        const ChatName::Typed typed = ChatName::Clean(c.typed);
        EXPECT_EQ(typed.check, c.check) << c.typed;
        EXPECT_EQ(typed.name, c.name) << c.typed;
    }
}

TEST(ChatNameTest, ANameMayChangeOnlyMoreThanTwelveHoursAfterItWasSet) {
    const ProductionBuild production;
    const support::FakeClock clock;
    const engine::DateTime set = clock.now;
    // 720 * 60 seconds is exactly twelve hours, which is still too soon; one second more is
    // enough.
    EXPECT_FALSE(ChatName::CanChange(set, set.AddSeconds(720 * 60)));
    EXPECT_TRUE(ChatName::CanChange(set, set.AddSeconds(720 * 60 + 1)));
    EXPECT_FALSE(ChatName::CanChange(set, set.AddSeconds(-3600))) << "a clock set back waits";
    // Takes over from the production build, and the wait no longer applies.
    const DevelopmentBuild development;
    EXPECT_TRUE(ChatName::CanChange(set, set));
}

TEST(ChatNameTest, SettingANameStampsTheTrustedTimeElseTheDevicesAsUtc) {
    const support::FreshRun run;
    support::FakeClock clock;
    // Puts the device five hours behind UTC; the stamp must not show this offset.
    clock.offsetSeconds = -5 * 3600;
    GameData game;
    ChatName::Set(game, "Tarou");
    EXPECT_EQ(game.castle.name, "Tarou");
    EXPECT_EQ(game.inputChatNameTime, clock.now) << "no trusted time: the device's";

    const engine::DateTime server = clock.now.AddSeconds(-90);
    // The clock does not move after this pairing, so the trusted time is exactly server, 90
    // seconds behind the device.
    DataCenter::SetNetworkTime(server, clock.now);
    ChatName::Set(game, "Hanako");
    EXPECT_EQ(game.inputChatNameTime, server);
    EXPECT_EQ(game.inputChatNameTime.kind, engine::DateTimeKind::Utc);
}

} // namespace

/*
 * Checks two text helpers: filling numbered placeholders from a list of optional arguments, and
 * cutting a text to a number of characters.
 */
#include "state/util/string_extenstions.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::optional<std::string>>;

TEST(StringExtenstionsTest, ReplaceArgFillsPlaceholdersOneAfterAnother) {
    // Arguments are applied in turn to the whole text, so with "%2" and "z", %1 becomes %2 and
    // then z. For the same reason %10 is read as %1 followed by 0, giving a0. A null argument
    // leaves its placeholder, while an empty one erases it.
    const struct {
        const char* message;
        Args args;
        const char* expected;
    } cases[] = {
        {"%1 / %2", {"3", "5"}, "3 / 5"},
        {"%2 %1", {"a", "b"}, "b a"},
        {"%1%1", {"x"}, "xx"},
        {"%1 %2", {std::nullopt, "y"}, "%1 y"},
        {"%1", {"%2", "z"}, "z"},
        {"%10", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, "a0"},
        {"[%1]", {""}, "[]"},
        {"%1 %2 %3", {"1"}, "1 %2 %3"},
        {"%1%1", {"%1"}, "%1%1"},
        {"残り%1回", {"5"}, "残り5回"},
        {"no placeholder", {}, "no placeholder"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtenstions::ReplaceArg(c.message, c.args), c.expected) << c.message;
    }
}

TEST(StringExtenstionsTest, PrefixCutsWholeCharacters) {
    EXPECT_EQ(StringExtenstions::Prefix("abcdef", 3), "abc");
    EXPECT_EQ(StringExtenstions::Prefix("abc", 3), "abc");
    EXPECT_EQ(StringExtenstions::Prefix("ab", 3), "ab");
    EXPECT_EQ(StringExtenstions::Prefix("abc", 0), "");
    // Length counts characters, not bytes: three of these kana take nine bytes in UTF-8.
    EXPECT_EQ(StringExtenstions::Prefix("ゴブリン王", 3), "ゴブリ");
    EXPECT_EQ(StringExtenstions::Prefix("éa", 1), "é");
    // A negative length throws, whereas one longer than the text returns all of it.
    EXPECT_THROW(StringExtenstions::Prefix("abc", -1), std::out_of_range);
}

} // namespace

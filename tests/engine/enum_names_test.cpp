/*
 * Looks up names and values in a small table that has gaps in its values and one value listed
 * twice.
 */
#include "engine/enum_names.h"

#include <array>
#include <gtest/gtest.h>

namespace {

enum class Fruit { Apple = 1, Pear = 5, Plum = 9 };

// Pear is listed twice: the first row wins both ways.
constexpr std::array<engine::EnumName<Fruit>, 4> FruitNames = {{
    {Fruit::Apple, "Apple"},
    {Fruit::Pear, "Pear"},
    {Fruit::Plum, "Plum"},
    {Fruit::Pear, "Poire"},
}};

TEST(EnumNamesTest, MembersAndNamesMapBothWaysAndTheFirstRowWins) {
    static_assert(engine::NameOf(FruitNames, Fruit::Plum) == "Plum");
    EXPECT_EQ(engine::NameOf(FruitNames, Fruit::Pear), "Pear");
    // Starts at another member, so that the write by ValueOf shows.
    Fruit fruit = Fruit::Apple;
    EXPECT_TRUE(engine::ValueOf(FruitNames, "Poire", fruit));
    EXPECT_EQ(fruit, Fruit::Pear);
}

TEST(EnumNamesTest, AnUnknownValueHasNoNameAndAnUnknownNameLeavesTheValue) {
    // 7 falls in a gap between the members.
    EXPECT_EQ(engine::NameOf(FruitNames, static_cast<Fruit>(7)), "");
    Fruit fruit = Fruit::Plum;
    // Matching is exact: case and trailing spaces count, and a failed lookup must not touch the
    // output.
    for (const std::string_view name : {"", "apple", "Apple ", "Grape"}) {
        EXPECT_FALSE(engine::ValueOf(FruitNames, name, fruit)) << name;
        EXPECT_EQ(fruit, Fruit::Plum) << name;
    }
}

} // namespace

/*
 * Pins the numeric values of the help and story flags, the names of the talks they refer to, and
 * the add and query helpers. The helpers return a new flag set and leave their argument alone, so
 * a set is built by assigning each result back.
 */
#include "state/models/help_bit.h"
#include "state/models/story_bit.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpBitTest, MembersHoldTheirBits) {
    EXPECT_EQ(static_cast<std::uint64_t>(HelpBit::FirstBattle), 1u);
    EXPECT_EQ(static_cast<std::uint64_t>(HelpBit::Production), 512u);
    // The one is widened before the shift, because shifting a 32-bit int by 32 or more is
    // undefined.
    EXPECT_EQ(static_cast<std::uint64_t>(HelpBit::FrostOrk), std::uint64_t{1} << 31);
    EXPECT_EQ(static_cast<std::uint64_t>(HelpBit::RareChestRate), std::uint64_t{1} << 32);
    EXPECT_EQ(static_cast<std::uint64_t>(HelpBit::Junglegora), std::uint64_t{1} << 51);
}

TEST(HelpBitTest, TalkReferenceGroupsTalksInFoldersOfTen) {
    // Counting None as 0 and bit n as n + 1, the folder of a single member is that position / 10 +
    // 1: bit 9 is 10 and gives 2, bit 32 is 33 and gives 4. The last two rows are no single member
    // and land in folder 6.
    const struct {
        HelpBit bit;
        const char* reference;
    } cases[] = {
        {HelpBit::None, "1/None"},
        {HelpBit::FirstBattle, "1/FirstBattle"},
        {HelpBit::LastExam, "1/LastExam"},
        {HelpBit::Production, "2/Production"},
        {HelpBit::ListBuilidng, "2/ListBuilidng"},
        {HelpBit::DeckEdit, "2/DeckEdit"},
        {HelpBit::GiantRatPack, "3/GiantRatPack"},
        {HelpBit::InvitesDeath, "3/InvitesDeath"},
        {HelpBit::RareChest, "4/RareChest"},
        {HelpBit::RareChestRate, "4/RareChestRate"},
        {HelpBit::Bat, "4/Bat"},
        {HelpBit::FlameDeamon, "5/FlameDeamon"},
        {HelpBit::Kobold3, "5/Kobold3"},
        {HelpBit::Manticore, "5/Manticore"},
        {HelpBit::Succubus, "6/Succubus"},
        {HelpBit::Junglegora, "6/Junglegora"},
        {HelpBit::FirstBattle | HelpBit::Reward, "6/FirstBattle, Reward"},
        {static_cast<HelpBit>(std::uint64_t{1} << 60), "6/1152921504606846976"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HelpFlgExtentions::TalkReference(c.bit), c.reference);
    }
}

TEST(HelpBitTest, FlagsAboveBit31KeepAllSixtyFourBits) {
    HelpBit flags = HelpBit::None;
    flags = HelpFlgExtentions::Add(flags, HelpBit::RareChestRate);
    flags = HelpFlgExtentions::Add(flags, HelpBit::Junglegora);
    EXPECT_TRUE(HelpFlgExtentions::IsShow(flags, HelpBit::RareChestRate));
    EXPECT_TRUE(HelpFlgExtentions::IsShow(flags, HelpBit::Junglegora));
    // Bits 0 and 31 are where a 32-bit shift or mask could leave a stray flag.
    EXPECT_FALSE(HelpFlgExtentions::IsShow(flags, HelpBit::FirstBattle));
    EXPECT_FALSE(HelpFlgExtentions::IsShow(flags, HelpBit::FrostOrk));
    EXPECT_EQ(static_cast<std::uint64_t>(flags), (std::uint64_t{1} << 32) | (std::uint64_t{1} << 51));
}

TEST(StoryBitTest, NoneIsTheOnlyTalk) {
    EXPECT_EQ(StoryFlgExtentions::Reference(StoryBit::None), "1/None");
    EXPECT_FALSE(StoryFlgExtentions::IsShow(StoryBit::None, StoryBit::None));
    EXPECT_EQ(StoryFlgExtentions::Add(StoryBit::None, StoryBit::None), StoryBit::None);
}

} // namespace

/*
 * Supplies the name table that turns a help bit into the reference of its talk.
 */
#include "state/models/help_bit.h"

#include <array>
#include <string_view>

namespace {

// The order must follow the enum: None first, then the name of bit k at index k + 1, so 53 names
// cover bits 0 to 51. A name left out would shift every talk after it.
constexpr std::array<std::string_view, 53> Names = {
    "None",          "FirstBattle",   "SelectBattleCard",
    "SummonMonster", "Reward",        "MonsterKind",
    "ShowDeck",      "Snake",         "Goblin",
    "LastExam",      "Production",    "AttackCount",
    "Chest",         "MonsterDetail", "Boss",
    "Death",         "Building",      "ListBuilidng",
    "GetMaxCard",    "DeckEdit",      "GiantRatPack",
    "Tarrasque",     "Dragonfly",     "GoblinKing",
    "RedTerror",     "Minotaur",      "Ogre",
    "Frogkin",       "GoblinShaman",  "InvitesDeath",
    "RareChest",     "FrostOrkDash",  "FrostOrk",
    "RareChestRate", "Dryad",         "Troll",
    "Gargoyle",      "Gigas",         "Dragon",
    "Bat",           "FlameDeamon",   "Chimera",
    "Reaper",        "Zalbad",        "Gazer",
    "Griffin",       "Imp",           "Kobold3",
    "ArcDemon",      "Manticore",     "Succubus",
    "Ending",        "Junglegora",
};

} // namespace

std::string HelpFlgExtentions::TalkReference(HelpBit helpBit) {
    // Junglegora, bit 51, is at position 52 and gives "6/Junglegora".
    return FlagReference(Names, static_cast<std::uint64_t>(helpBit));
}

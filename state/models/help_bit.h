/*
 * Defines the set of help talks as one 64-bit value, with small helpers to test, extend and name
 * it. GameData stores the whole set as a number, so the bit positions are part of the save format.
 */
#pragma once

#include "state/models/flag_enum.h"

#include <cstdint>
#include <string>

// The first-time help talks already shown, one bit each. A member's name also names its talk asset.
enum class HelpBit : std::uint64_t {
    None = 0,
    // Never renumber or reuse a bit: existing saves would then report the wrong talks as shown.
    FirstBattle = std::uint64_t{1} << 0,
    SelectBattleCard = std::uint64_t{1} << 1,
    SummonMonster = std::uint64_t{1} << 2,
    Reward = std::uint64_t{1} << 3,
    MonsterKind = std::uint64_t{1} << 4,
    ShowDeck = std::uint64_t{1} << 5,
    Snake = std::uint64_t{1} << 6,
    Goblin = std::uint64_t{1} << 7,
    LastExam = std::uint64_t{1} << 8,
    Production = std::uint64_t{1} << 9,
    AttackCount = std::uint64_t{1} << 10,
    Chest = std::uint64_t{1} << 11,
    MonsterDetail = std::uint64_t{1} << 12,
    Boss = std::uint64_t{1} << 13,
    Death = std::uint64_t{1} << 14,
    Building = std::uint64_t{1} << 15,
    ListBuilidng = std::uint64_t{1} << 16,
    GetMaxCard = std::uint64_t{1} << 17,
    DeckEdit = std::uint64_t{1} << 18,
    GiantRatPack = std::uint64_t{1} << 19,
    Tarrasque = std::uint64_t{1} << 20,
    Dragonfly = std::uint64_t{1} << 21,
    GoblinKing = std::uint64_t{1} << 22,
    RedTerror = std::uint64_t{1} << 23,
    Minotaur = std::uint64_t{1} << 24,
    Ogre = std::uint64_t{1} << 25,
    Frogkin = std::uint64_t{1} << 26,
    GoblinShaman = std::uint64_t{1} << 27,
    InvitesDeath = std::uint64_t{1} << 28,
    RareChest = std::uint64_t{1} << 29,
    FrostOrkDash = std::uint64_t{1} << 30,
    FrostOrk = std::uint64_t{1} << 31,
    // From here on the 64-bit one is essential, as the shift goes past the width of a 32-bit int.
    RareChestRate = std::uint64_t{1} << 32,
    Dryad = std::uint64_t{1} << 33,
    Troll = std::uint64_t{1} << 34,
    Gargoyle = std::uint64_t{1} << 35,
    Gigas = std::uint64_t{1} << 36,
    Dragon = std::uint64_t{1} << 37,
    Bat = std::uint64_t{1} << 38,
    FlameDeamon = std::uint64_t{1} << 39,
    Chimera = std::uint64_t{1} << 40,
    Reaper = std::uint64_t{1} << 41,
    Zalbad = std::uint64_t{1} << 42,
    Gazer = std::uint64_t{1} << 43,
    Griffin = std::uint64_t{1} << 44,
    Imp = std::uint64_t{1} << 45,
    Kobold3 = std::uint64_t{1} << 46,
    ArcDemon = std::uint64_t{1} << 47,
    Manticore = std::uint64_t{1} << 48,
    Succubus = std::uint64_t{1} << 49,
    Ending = std::uint64_t{1} << 50,
    // A further member takes bit 52 and needs its name at the end of Names.
    Junglegora = std::uint64_t{1} << 51,
};

// Without this, | and & do not exist for HelpBit and the helpers below fail to compile.
template <> struct IsFlagEnum<HelpBit> : std::true_type {};

class HelpFlgExtentions {
public:
    // "{folder}/{member name}", the talk's asset under the help talks, e.g. "2/Production".
    static std::string TalkReference(HelpBit helpBit);
    // A combination answers true as soon as one of its bits is set; None always answers false.
    static bool IsShow(HelpBit helpFlg, HelpBit bit) { return (helpFlg & bit) != HelpBit::None; }
    // Returns the new set and leaves the argument alone, so the caller has to store it; adding a
    // bit twice changes nothing.
    static HelpBit Add(HelpBit helpFlg, HelpBit bit) { return helpFlg | bit; }
};

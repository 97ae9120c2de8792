/*
 * Turns each help bit of a fixed list into a name by way of its talk reference, and reports a
 * violation when the pack has no monster master at the address built from that name.
 */
#include "tools/help_monster_rules.h"

#include "state/models/help_bit.h"

#include <array>

namespace {

// The help talks shown when the player first meets a monster, named after it.
constexpr std::array MonsterHelps = {
    HelpBit::Snake,     HelpBit::Goblin,     HelpBit::GiantRatPack, HelpBit::Tarrasque,
    HelpBit::Dragonfly, HelpBit::GoblinKing, HelpBit::RedTerror,    HelpBit::Minotaur,
    HelpBit::Ogre,      HelpBit::Frogkin,    HelpBit::GoblinShaman, HelpBit::InvitesDeath,
    HelpBit::FrostOrk,  HelpBit::Dryad,      HelpBit::Troll,        HelpBit::Gargoyle,
    HelpBit::Gigas,     HelpBit::Dragon,     HelpBit::Bat,          HelpBit::FlameDeamon,
    HelpBit::Chimera,   HelpBit::Reaper,     HelpBit::Zalbad,       HelpBit::Gazer,
    HelpBit::Griffin,   HelpBit::Imp,        HelpBit::Kobold3,      HelpBit::ArcDemon,
    HelpBit::Manticore, HelpBit::Succubus,   HelpBit::Junglegora,
};

// The member's name: the part of its talk reference after the folder.
std::string MemberName(HelpBit bit) {
    const std::string reference = HelpFlgExtentions::TalkReference(bit);
    // "Folder/Snake" gives "Snake". Without a slash, find returns npos and npos + 1 wraps to 0, so
    // the whole reference comes back.
    return reference.substr(reference.find('/') + 1);
}

} // namespace

void CheckHelpMonsters(const ContentPack& pack, Violations& out) {
    for (HelpBit bit : MonsterHelps) {
        const std::string name = MemberName(bit);
        const std::string address = ContentPack::Address(ContentPack::MonsterFolder, name);
        if (ContentPack::Find(pack.Monsters(), address) == nullptr) {
            // The violation carries the file where the master is looked for, so the report points
            // at the place to fill.
            out.push_back({ContentPack::FileOf(address), "(file)",
                           "is missing: the help talk " + name + " introduces this monster"});
        }
    }
}

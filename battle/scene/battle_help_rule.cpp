/*
 * Picks at most one help topic by trying rules in a fixed order and returning at the first match.
 * It reads only the facts handed in and changes nothing, so showing the topic is left to the
 * caller.
 */
#include "battle/scene/battle_help_rule.h"

#include <array>
#include <utility>

namespace battle {

namespace {

// The order is the priority: if the enemy brings both Ogre and Bat and neither help was seen, Ogre
// wins. The length must match the entries, since a shorter list would leave zero-valued pairs at
// the end.
constexpr std::array<std::pair<HelpBit, std::string_view>, 30> MonsterHelps = {{
    {HelpBit::GiantRatPack, "GiantRatPack"},
    {HelpBit::Tarrasque, "Tarrasque"},
    {HelpBit::Dragonfly, "Dragonfly"},
    {HelpBit::GoblinKing, "GoblinKing"},
    {HelpBit::RedTerror, "RedTerror"},
    {HelpBit::Minotaur, "Minotaur"},
    {HelpBit::Ogre, "Ogre"},
    {HelpBit::Frogkin, "Frogkin"},
    {HelpBit::GoblinShaman, "GoblinShaman"},
    {HelpBit::InvitesDeath, "InvitesDeath"},
    {HelpBit::FrostOrkDash, "FrostOrkDash"},
    {HelpBit::FrostOrk, "FrostOrk"},
    {HelpBit::Dryad, "Dryad"},
    {HelpBit::Troll, "Troll"},
    {HelpBit::Gargoyle, "Gargoyle"},
    {HelpBit::Gigas, "Gigas"},
    {HelpBit::Dragon, "Dragon"},
    {HelpBit::Bat, "Bat"},
    {HelpBit::FlameDeamon, "FlameDeamon"},
    {HelpBit::Chimera, "Chimera"},
    {HelpBit::Reaper, "Reaper"},
    {HelpBit::Zalbad, "Zalbad"},
    {HelpBit::Gazer, "Gazer"},
    {HelpBit::Griffin, "Griffin"},
    {HelpBit::Imp, "Imp"},
    {HelpBit::Kobold3, "Kobold3"},
    {HelpBit::ArcDemon, "ArcDemon"},
    {HelpBit::Manticore, "Manticore"},
    {HelpBit::Succubus, "Succubus"},
    {HelpBit::Junglegora, "Junglegora"},
}};

} // namespace

std::optional<HelpBit> BattleHelpToShow(const BattleHelpFacts& facts) {
    // Without a seen callback each help counts as unseen, so SelectBattleCard is returned at once.
    const auto unseen = [&](HelpBit bit) { return !facts.seen || !facts.seen(bit); };
    if (unseen(HelpBit::SelectBattleCard)) {
        return HelpBit::SelectBattleCard;
    }
    for (const auto& [stage, bit] :
         {std::pair{1, HelpBit::Snake}, {2, HelpBit::Goblin}, {3, HelpBit::LastExam}}) {
        // With attacks at 2 and Goblin already seen, no stage matches and the later rules get
        // their turn.
        if (facts.attacks == stage && unseen(bit)) {
            return bit;
        }
    }
    if (!facts.tutorial && unseen(HelpBit::AttackCount)) {
        return HelpBit::AttackCount;
    }
    if (facts.boss && unseen(HelpBit::Boss)) {
        return HelpBit::Boss;
    }
    for (const auto& [bit, monster] : MonsterHelps) {
        if (unseen(bit) && facts.enemyHasMonster && facts.enemyHasMonster(monster)) {
            return bit;
        }
    }
    return std::nullopt;
}

} // namespace battle

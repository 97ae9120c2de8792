/*
 * Converts the two enums to and from their names, with one table per enum serving both directions
 * so that they cannot drift apart.
 */
#include "state/masters/monster_kinds.h"

#include "engine/enum_names.h"

#include <array>

namespace state {

namespace {

// A new enumerator needs its own row here and a larger array size; the compiler does not point out
// a missing row.
constexpr std::array<engine::EnumName<MonsterRare>, 3> RareNames = {{
    {MonsterRare::Normal, "Normal"},
    {MonsterRare::Rare, "Rare"},
    {MonsterRare::SuperRare, "SuperRare"},
}};
constexpr std::array<engine::EnumName<MonsterTarget>, 4> TargetNames = {{
    {MonsterTarget::Ground, "Ground"},
    {MonsterTarget::Fly, "Fly"},
    {MonsterTarget::Both, "Both"},
    {MonsterTarget::Building, "Building"},
}};

} // namespace

std::string_view ToString(MonsterRare rare) {
    return engine::NameOf(RareNames, rare);
}
bool FromName(std::string_view name, MonsterRare& rare) {
    return engine::ValueOf(RareNames, name, rare);
}
std::string_view ToString(MonsterTarget target) {
    return engine::NameOf(TargetNames, target);
}
bool FromName(std::string_view name, MonsterTarget& target) {
    return engine::ValueOf(TargetNames, name, target);
}

} // namespace state

/*
 * Maps weapon kinds to their names, attack delivery and sprite angle through one constant table,
 * so the name lookups in both directions and the two property lookups read the same rows. Attack
 * types have a smaller table that holds names only. The property lookups search by value and fall
 * back to a default when no row matches.
 */
#include "state/masters/weapon_kinds.h"

#include "engine/enum_names.h"

#include <algorithm>
#include <array>

namespace state {

namespace {

// One row carries everything known about a kind, so a new WeaponKind needs a row in KindRows and a
// larger array size. With fewer rows than the size, the rest would be zero-filled entries: value
// Sword with an empty name.
struct KindRow {
    WeaponKind value;
    std::string_view name;
    AttackType attackType;
    float angle;
};

using Kind = WeaponKind;
using Type = AttackType;

// In value order: a master's kind is the first member named like it.
constexpr std::array<KindRow, 26> KindRows = {{
    {Kind::Sword, "Sword", Type::CloseRange, -90.0f},
    {Kind::LargeSword, "LargeSword", Type::CloseRange, -90.0f},
    {Kind::Fang, "Fang", Type::CloseRange, -90.0f},
    {Kind::ShortAxe, "ShortAxe", Type::CloseRange, -90.0f},
    {Kind::Fang2, "Fang2", Type::CloseRange, -90.0f},
    {Kind::CloseFire, "CloseFire", Type::CloseRange, -90.0f},
    {Kind::CloseBomb, "CloseBomb", Type::CloseRange, -90.0f},
    {Kind::Spear, "Spear", Type::CloseRange, 90.0f},
    {Kind::EnergyBomb, "EnergyBomb", Type::CloseRange, -90.0f},
    {Kind::Plant, "Plant", Type::CloseRange, 0.0f},
    {Kind::CloseBomb2, "CloseBomb2", Type::CloseRange, -90.0f},
    {Kind::CloseDarkBomb, "CloseDarkBomb", Type::CloseRange, -90.0f},
    {Kind::Bow, "Bow", Type::LongRange, 90.0f},
    {Kind::Ray, "Ray", Type::LongRange, 90.0f},
    {Kind::Stone, "Stone", Type::LongRange, 90.0f},
    {Kind::LongBomb, "LongBomb", Type::LongBomb, 90.0f},
    {Kind::RayBomb, "RayBomb", Type::LongBomb, -90.0f},
    {Kind::RayDark, "RayDark", Type::LongBomb, -90.0f},
    {Kind::Axe, "Axe", Type::AroundRange, 0.0f},
    {Kind::RainbowLaser, "RainbowLaser", Type::PenetratingRay, 90.0f},
    {Kind::Fire, "Fire", Type::DirectAttack, 0.0f},
    {Kind::DeathRupture, "DeathRupture", Type::DamageBomb, 0.0f},
    {Kind::SetDeathBomb, "SetDeathBomb", Type::SetDamageBomb, 0.0f},
    {Kind::DeathBomb, "DeathBomb", Type::DamageBomb, 0.0f},
    {Kind::Castle, "Castle", Type::LongRange, 180.0f},
    {Kind::None, "None", Type::CloseRange, 0.0f},
}};

constexpr std::array<engine::EnumName<Type>, 8> AttackTypeNames = {{
    {Type::CloseRange, "CloseRange"},
    {Type::LongRange, "LongRange"},
    {Type::AroundRange, "AroundRange"},
    {Type::LongBomb, "LongBomb"},
    {Type::PenetratingRay, "PenetratingRay"},
    {Type::DirectAttack, "DirectAttack"},
    {Type::SetDamageBomb, "SetDamageBomb"},
    {Type::DamageBomb, "DamageBomb"},
}};

// Searches by value because the enum has gaps and cannot index the table: Bow is 100 but sits at
// index 12. The pointer refers to the constant table and stays valid for the whole run.
const KindRow* RowOf(Kind kind) {
    const auto found = std::ranges::find(KindRows, kind, &KindRow::value);
    return found == KindRows.end() ? nullptr : &*found;
}

} // namespace

std::string_view ToString(WeaponKind kind) {
    return engine::NameOf(KindRows, kind);
}

bool FromName(std::string_view name, WeaponKind& kind) {
    return engine::ValueOf(KindRows, name, kind);
}

std::string_view ToString(AttackType type) {
    return engine::NameOf(AttackTypeNames, type);
}

// None has a row of its own, so it yields CloseRange from the table and not through the fallback.
AttackType AttackTypeOf(WeaponKind kind) {
    const KindRow* row = RowOf(kind);
    return row == nullptr ? AttackType::CloseRange : row->attackType;
}

float AngleOf(WeaponKind kind) {
    const KindRow* row = RowOf(kind);
    return row == nullptr ? 0.0f : row->angle;
}

} // namespace state

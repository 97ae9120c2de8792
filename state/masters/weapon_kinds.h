#pragma once

#include <string_view>

namespace state {

// The names are also those of the weapon masters and of the battle's sound effects.
enum class WeaponKind {
    Sword = 0,
    LargeSword = 1,
    Fang = 2,
    ShortAxe = 3,
    Fang2 = 4,
    CloseFire = 5,
    CloseBomb = 6,
    Spear = 7,
    EnergyBomb = 8,
    Plant = 9,
    CloseBomb2 = 10,
    CloseDarkBomb = 11,
    Bow = 100,
    Ray = 101,
    Stone = 102,
    LongBomb = 150,
    RayBomb = 151,
    RayDark = 152,
    Axe = 200,
    RainbowLaser = 250,
    Fire = 300,
    DeathRupture = 996,
    SetDeathBomb = 997,
    DeathBomb = 998,
    Castle = 999,
    // No second weapon; never created.
    None = 1000,
};

// How the battle delivers an attack.
enum class AttackType {
    CloseRange = 0,
    LongRange = 1,
    AroundRange = 2,
    LongBomb = 3,
    PenetratingRay = 4,
    DirectAttack = 5,
    SetDamageBomb = 98,
    DamageBomb = 99,
};

// Member names of the kinds, in value order; "" for a value that is no member.
std::string_view ToString(WeaponKind kind);
bool FromName(std::string_view name, WeaponKind& kind);
std::string_view ToString(AttackType type);
// How the battle delivers a kind's attack, and the degrees it adds to the aiming angle to turn
// the weapon's sprite; CloseRange and 0 for a value that is no member.
AttackType AttackTypeOf(WeaponKind kind);
float AngleOf(WeaponKind kind);

} // namespace state

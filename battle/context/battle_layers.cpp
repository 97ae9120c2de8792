/*
 * Keeps one table that gives each battle layer its number, role and optional side, and derives the
 * rest from it. Apply walks the table against itself and tells the trigger system which pairs may
 * touch. Objects begin on a shared layer without a side; once a castle's name has been turned into
 * a side, Join moves them to that side's layer of the same role.
 */
#include "battle/context/battle_layers.h"

#include "battle/context/battle_context.h"
#include "engine/game_object.h"
#include "engine/physics/trigger_system.h"

#include <array>

namespace battle {
namespace {

enum class Role { Body, Sensor, Weapon };

struct Layer {
    int number;
    Role role;
    std::optional<BattleLayers::Side> side;
};

// Apply sets only pairs of layers listed here, and Join takes an entry without a side as a shared
// layer that objects may leave.
constexpr std::array<Layer, 9> Layers{{
    {BattleLayers::Body, Role::Body, std::nullopt},
    {BattleLayers::Sensor, Role::Sensor, std::nullopt},
    {BattleLayers::Weapon, Role::Weapon, std::nullopt},
    {BattleLayers::PlayerBody, Role::Body, BattleLayers::Side::Player},
    {BattleLayers::EnemyBody, Role::Body, BattleLayers::Side::Enemy},
    {BattleLayers::PlayerSensor, Role::Sensor, BattleLayers::Side::Player},
    {BattleLayers::EnemySensor, Role::Sensor, BattleLayers::Side::Enemy},
    {BattleLayers::PlayerWeapon, Role::Weapon, BattleLayers::Side::Player},
    {BattleLayers::EnemyWeapon, Role::Weapon, BattleLayers::Side::Enemy},
}};

// Exactly one of the two must be a body, so two bodies, or a sensor and a weapon, never touch. A
// missing side is nobody's friend: layer 15 (player weapon) touches 12 (enemy body) and 8 (shared
// body), but not 11 (player body). The result is the same in either order, so Apply's two calls
// for a pair agree.
bool Touches(const Layer& a, const Layer& b) {
    const bool bodyAndSeeker = (a.role == Role::Body) != (b.role == Role::Body);
    const bool friends = a.side && b.side && *a.side == *b.side;
    return bodyAndSeeker && !friends;
}

int SideLayer(Role role, BattleLayers::Side side) {
    const bool player = side == BattleLayers::Side::Player;
    switch (role) {
    case Role::Body:
        return player ? BattleLayers::PlayerBody : BattleLayers::EnemyBody;
    case Role::Sensor:
        return player ? BattleLayers::PlayerSensor : BattleLayers::EnemySensor;
    case Role::Weapon:
        return player ? BattleLayers::PlayerWeapon : BattleLayers::EnemyWeapon;
    }
    return BattleLayers::Body;
}

} // namespace

void BattleLayers::Apply(engine::physics::TriggerSystem& triggers) {
    for (const Layer& layer : Layers) {
        for (const Layer& other : Layers) {
            triggers.SetLayersCollide(layer.number, other.number, Touches(layer, other));
        }
    }
}

std::optional<BattleLayers::Side> BattleLayers::SideOfCastle(std::string_view castleName) {
    if (castleName == BattleContext::PlayerCastleName) {
        return Side::Player;
    }
    if (castleName == BattleContext::EnemyCastleName) {
        return Side::Enemy;
    }
    return std::nullopt;
}

// A unit belongs to the side opposite its goal: one marching on the player's castle is an enemy.
// An unknown name stays without a side.
std::optional<BattleLayers::Side> BattleLayers::SideMarchingOn(std::string_view goalName) {
    const std::optional<Side> goal = SideOfCastle(goalName);
    if (!goal) {
        return std::nullopt;
    }
    return *goal == Side::Player ? Side::Enemy : Side::Player;
}

// Only shared layers are swapped, so an object already on a side's layer keeps it, even if joined
// again with the other side. Children are visited whether or not their parent moved.
void BattleLayers::Join(engine::GameObject& object, std::optional<Side> side) {
    if (!side) {
        return;
    }
    for (const Layer& layer : Layers) {
        if (!layer.side && object.Layer() == layer.number) {
            object.SetLayer(SideLayer(layer.role, *side));
            break;
        }
    }
    for (engine::GameObject* child : object.Children()) {
        Join(*child, side);
    }
}

} // namespace battle

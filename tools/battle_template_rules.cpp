/*
 * Checks that the unit, weapon and map templates named by the content's masters have the parts a
 * battle relies on. Each public check walks one kind of master and hands the template address to
 * WithInstance, which builds it in a throwaway world and runs the rules on the live object. Broken
 * rules are appended to the caller's list instead of stopping the run, so one pass can report
 * many. Map checks go further: they bake the navigation and test paths between the castles and to
 * the places where summons may land.
 */
#include "tools/battle_template_rules.h"

#include "battle/results/battle_components.h"
#include "battle/scene/map_navigation.h"
#include "battle/sensors/castle_sensor.h"
#include "battle/sensors/target_sensor.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "battle/units/nav_mesh_agent_2d.h"
#include "battle/weapons/weapon_core_animation.h"
#include "engine/anim/sprite_animator.h"
#include "engine/assets.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/nav/detour_nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "state/masters/map_master.h"
#include "state/masters/monster_data_master.h"
#include "state/masters/weapon_master.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// The template's instance in a scratch world, checked by `check`; a template that cannot be built
// is one violation on the master's field.
template <class Check>
void WithInstance(const std::string& address, const std::string& file, const char* field, Violations& out,
                  Check check) {
    if (address.empty()) {
        out.push_back({file, field, "is not set"});
        return;
    }
    if (!engine::templates::IsTemplateAddress(address) || !engine::GetAssets().Contains(address)) {
        out.push_back({file, field, "names no template: " + address});
        return;
    }
    // Component types must be registered before the template is built from them. This is repeated
    // on each call, so the checks can run in any order.
    battle::RegisterBattleComponents(engine::templates::GetComponentRegistry());
    engine::World world;
    engine::GameObject* root = engine::templates::InstantiateAddress(world, address);
    if (root == nullptr) {
        out.push_back({file, field, "names a template that cannot be built: " + address});
        return;
    }
    // Faults found on the instance are filed under the template's own file, while the failures
    // above are filed under the master's file and field.
    const auto fault = [&](const std::string& rule) {
        out.push_back({ContentPack::FileOf(address), "(root)", rule});
    };
    // The instance dies with the local world when this function returns, so a check must not keep
    // pointers into it.
    check(*root, fault);
}

// Reads the template's document rather than the built component. Only the first SpriteAnimator
// listed counts, and a missing document, component list or parameter block means false.
bool HasParameter(const engine::AssetDocument& document, const char* name) {
    if (document == nullptr) {
        return false;
    }
    for (const auto& component : document->value("components", nlohmann::json::array())) {
        if (component.value("type", "") == "SpriteAnimator") {
            const auto fields = component.value("fields", nlohmann::json::object());
            // The contains test must come first: indexing a const JSON object with a missing key
            // is undefined behaviour.
            return fields.contains("parameters") && fields["parameters"].contains(name);
        }
    }
    return false;
}

} // namespace

// The rules do not stop at the first fault, so a unit lacking both its tag and its body gets two
// entries. Masters that share a template each have it built and checked again.
void CheckUnitTemplates(const ContentPack& pack, Violations& out) {
    for (const auto& [address, data] : pack.MonsterData()) {
        const std::string& unit = data->monsterCoreAnimationData;
        WithInstance(unit, ContentPack::FileOf(address), "monsterCoreAnimationData", out,
                     [&](engine::GameObject& root, const auto& fault) {
                         if (root.Tag() != "Monster") {
                             fault("the unit's tag must be \"Monster\"");
                         }
                         const auto* core = root.GetComponent<MonsterCoreAnimation>();
                         if (core == nullptr) {
                             // The sensors are looked at only when the core exists, so a missing
                             // core yields one fault and no null access.
                             fault("has no MonsterCoreAnimation");
                         } else if (!core->targetSensor || !core->attackSensor) {
                             fault("the unit needs its targetSensor and attackSensor");
                         }
                         const auto* body = root.GetComponent<engine::physics::CircleCollider>();
                         // Written as "not above 0" so that a NaN radius fails too; a test for "0
                         // or less" would let it through.
                         if (body == nullptr || !(body->radius > 0)) {
                             fault("the unit needs a body circle of a radius above 0");
                         }
                         const auto* agent = root.GetComponent<NavMeshAgent2D>();
                         if (agent == nullptr || !(agent->stoppingDistance > 0)) {
                             fault("the unit needs a NavMeshAgent2D with a stopping distance above 0");
                         }
                         const auto* sprite = root.GetComponent<engine::drawing::SpriteRenderer>();
                         // The order matters: the component and its optional draw size must be
                         // known to exist before the size is read.
                         if (sprite == nullptr || sprite->sprite.empty() || !sprite->drawSize ||
                             !(sprite->drawSize->x > 0 && sprite->drawSize->y > 0)) {
                             fault("the unit needs a sprite with a draw size above 0");
                         }
                         const auto* animator = root.GetComponent<engine::anim::SpriteAnimator>();
                         const auto document = engine::GetAssets().LoadDependency(unit);
                         // The state is asked of the built animator, but the parameters are looked
                         // up in the document loaded above.
                         if (animator == nullptr || !animator->HasState("Dash") ||
                             !HasParameter(document, "Dash") || !HasParameter(document, "X") ||
                             !HasParameter(document, "Y")) {
                             fault("the unit needs an animator with a \"Dash\" state and the parameters "
                                   "\"Dash\", \"X\" and \"Y\"");
                         }
                     });
    }
}

void CheckWeaponTemplates(const ContentPack& pack, Violations& out) {
    for (const auto& [address, weapon] : pack.Weapons()) {
        WithInstance(
            weapon->animationPrefab, ContentPack::FileOf(address), "animationPrefab", out,
            [&](engine::GameObject& root, const auto& fault) {
                if (root.GetComponent<WeaponCoreAnimation>() == nullptr) {
                    fault("has no WeaponCoreAnimation");
                }
                const auto* circle = root.GetComponent<engine::physics::CircleCollider>();
                const auto* box = root.GetComponent<engine::physics::BoxCollider>();
                // One usable shape is enough: a circle of radius 0 beside a 1 by 1 box passes,
                // while a box of 1 by 0 alone does not.
                const bool sized = (circle != nullptr && circle->radius > 0) ||
                                   (box != nullptr && box->size.x > 0 && box->size.y > 0);
                if (!sized) {
                    fault("the weapon needs a trigger circle or box of a size above 0");
                }
                const auto* animator = root.GetComponent<engine::anim::SpriteAnimator>();
                if (animator == nullptr || !animator->HasState("Attack") ||
                    !HasParameter(engine::GetAssets().LoadDependency(weapon->animationPrefab), "Speed")) {
                    fault("the weapon needs an animator with an \"Attack\" state and the "
                          "parameter \"Speed\"");
                }
            });
    }
}

namespace {

// Must stay in line with the distances at which battles place summons, or the map check would test
// the wrong points.
constexpr float SummonRange = 5.0f;

// Points a summon may land on around a castle: the ring's edge (just inside) for the player, the
// corners of the whole-number offsets from -5 to 4 for the enemy, both kept within the range.
std::vector<engine::Vector2> SummonPoints(engine::Vector2 castle, bool ring) {
    std::vector<engine::Vector2> points;
    if (ring) {
        // Eight points, 45 degrees apart, at a reach of 4.9: around a castle at (6, 2), step 0
        // gives (10.9, 2) and step 2 about (6, 6.9).
        for (int step = 0; step < 8; ++step) {
            const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 4;
            const float reach = SummonRange - 0.1f;
            points.push_back({castle.x + reach * std::cos(angle), castle.y + reach * std::sin(angle)});
        }
    } else {
        // The diagonals stop at 3, about 4.24 from the castle, because the corner (4, 4) would be
        // about 5.66 away and so beyond the range of 5.
        for (const auto& [u, v] :
             {std::pair{-3, -3}, {3, -3}, {-3, 3}, {3, 3}, {-5, 0}, {4, 0}, {0, -5}, {0, 4}}) {
            points.push_back({castle.x + static_cast<float>(u), castle.y + static_cast<float>(v)});
        }
    }
    return points;
}

// Searches direct children only. The first child of that name decides, so the result is null if it
// lacks the component, even when a later namesake has one.
CastleCoreAnimation* CastleNamed(engine::GameObject& map, std::string_view name) {
    for (engine::GameObject* child : map.Children()) {
        if (child->Name() == name) {
            return child->GetComponent<CastleCoreAnimation>();
        }
    }
    return nullptr;
}

} // namespace

void CheckMapTemplates(const ContentPack& pack, Violations& out) {
    for (const auto& [address, map] : pack.Maps()) {
        // A map without a template is allowed and skipped here; WithInstance would report the
        // empty address as a violation.
        if (map->mapData.empty()) {
            continue;
        }
        WithInstance(map->mapData, ContentPack::FileOf(address), "mapData", out,
                     [&](engine::GameObject& root, const auto& fault) {
                         CastleCoreAnimation* castles[2] = {CastleNamed(root, "PlayerCastle"),
                                                            CastleNamed(root, "EnemyCastle")};
                         // Reports each castle separately and carries on, so navigation faults
                         // still show up when a castle is missing. The null castles are filtered
                         // out further down, before their positions are needed.
                         for (int side = 0; side < 2; ++side) {
                             if (castles[side] == nullptr || !castles[side]->castleSensor) {
                                 fault(std::string(side == 0 ? "PlayerCastle" : "EnemyCastle") +
                                       " must be a child with a CastleCoreAnimation and its castleSensor");
                             }
                         }
                         const auto* navigation = root.GetComponent<MapNavigation>();
                         if (navigation == nullptr) {
                             fault("the map needs a MapNavigation with its outline and obstacles");
                             return;
                         }
                         std::string error;
                         // Uses the same mesh builder as the headless battle simulator, so an
                         // outline that cannot be baked is caught here with the builder's reason.
                         const auto mesh = engine::nav::DetourNavMesh::Build(navigation->Source(), error);
                         if (mesh == nullptr) {
                             fault("the navigation cannot be baked: " + error);
                             return;
                         }
                         if (castles[0] == nullptr || castles[1] == nullptr) {
                             return;
                         }
                         const engine::Vector2 player = castles[0]->Position2D();
                         const engine::Vector2 enemy = castles[1]->Position2D();
                         engine::nav::NavPath path;
                         // A missing route between the castles does not end the check, because the
                         // areas around them are still worth testing. The path object is only
                         // scratch space; the returned flag is what counts.
                         if (!mesh->CalculatePath(player, enemy, path)) {
                             fault("no complete path joins PlayerCastle and EnemyCastle");
                         }
                         // Each point is tested by a route from its own castle, so ground that is
                         // walkable but cut off from the castle fails as well.
                         for (const auto& [castle, ring] : {std::pair{player, true}, {enemy, false}}) {
                             for (const engine::Vector2 point : SummonPoints(castle, ring)) {
                                 if (!mesh->CalculatePath(castle, point, path)) {
                                     fault(std::string(ring ? "the player's summon ring"
                                                            : "the enemy's summon square") +
                                           " is not walkable at (" + std::to_string(point.x) + ", " +
                                           std::to_string(point.y) + ")");
                                     // Leaves only the loop over this castle's points: each side
                                     // reports at most its first bad point, and the enemy's side
                                     // is still tested after a fault on the player's.
                                     break;
                                 }
                             }
                         }
                     });
    }
}

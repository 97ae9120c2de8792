/*
 * Turns JSON from battle templates into typed values and tells the component registry which types
 * those templates may name. The two ReadValue overloads parse an animator's states and starting
 * parameters; each builds a local result and hands it over only when the whole input is valid.
 * RegisterBattleComponents binds template keys to members or setters, and its SpriteAnimator entry
 * is where the parsed values reach an animator. The dialogs bring their own field tables, so only
 * their registration functions are called here.
 */
#include "battle/results/battle_components.h"

#include "battle/context/battle_stepper.h"
#include "battle/results/battle_results.h"
#include "battle/results/stage_clear_dialog.h"
#include "battle/results/stage_failed_dialog.h"
#include "battle/scene/battle_card.h"
#include "battle/scene/battle_scene.h"
#include "battle/scene/enemy_status_parts.h"
#include "battle/scene/map_data.h"
#include "battle/scene/map_navigation.h"
#include "battle/sensors/castle_sensor.h"
#include "battle/sensors/target_sensor.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "battle/units/nav_mesh_agent_2d.h"
#include "battle/weapons/weapon_core_animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::anim {

namespace {

// An absent key counts as success and leaves the caller's default in place, so only a present
// value that the reader rejects fails. A key that is present with null is not treated as absent:
// the null goes to the reader like any other value.
template <class T> bool ReadOptional(const nlohmann::json& json, const char* key, T& into) {
    const auto found = json.find(key);
    if (found == json.end()) {
        return true;
    }
    return engine::templates::ReadValue(*found, into);
}

// Appends to frames without clearing it and stops at the first entry that is not a string, so
// ["a", 3] adds "a" and then fails. The caller drops the whole state on false, so a partial list
// goes no further.
bool ReadFrames(const nlohmann::json& json, std::vector<std::string>& frames) {
    const auto found = json.find("frames");
    if (found == json.end()) {
        return true;
    }
    if (!found->is_array()) {
        return false;
    }
    for (const auto& frame : *found) {
        if (!frame.is_string()) {
            return false;
        }
        frames.push_back(frame.get<std::string>());
    }
    return true;
}

} // namespace

// One bad item rejects the whole array, and value then keeps what it held before. An empty array
// is valid and replaces value with an empty list.
bool ReadValue(const nlohmann::json& json, std::vector<AnimationState>& value) {
    if (!json.is_array()) {
        return false;
    }
    std::vector<AnimationState> states;
    for (const auto& item : json) {
        AnimationState state;
        // The order of these checks matters: indexing a const JSON object with a missing key is
        // undefined in nlohmann::json, so is_object and contains must come before item["name"].
        // The first failure ends the chain, and unknown keys are ignored.
        if (!item.is_object() || !item.contains("name") ||
            !engine::templates::ReadValue(item["name"], state.name) || !ReadFrames(item, state.frames) ||
            !ReadOptional(item, "framesPerSecond", state.framesPerSecond) ||
            !ReadOptional(item, "loop", state.loop) || !ReadOptional(item, "whileBool", state.whileBool) ||
            !ReadOptional(item, "onTrigger", state.onTrigger) ||
            !ReadOptional(item, "speedParameter", state.speedParameter)) {
            return false;
        }
        states.push_back(std::move(state));
    }
    value = std::move(states);
    return true;
}

// {"Dash": true, "X": 2} gives one entry in bools, Dash with true, and one in floats, X with 2.0.
// A string, null, array or object as a value rejects all of the parameters and leaves value
// untouched.
bool ReadValue(const nlohmann::json& json, AnimatorParameters& value) {
    if (!json.is_object()) {
        return false;
    }
    AnimatorParameters parameters;
    for (const auto& [name, item] : json.items()) {
        // JSON booleans are not numbers for this library, so the branches can't overlap. Integers
        // and floating-point values share the second one and are stored as float, so a large
        // integer may lose precision.
        if (item.is_boolean()) {
            parameters.bools.emplace_back(name, item.get<bool>());
        } else if (item.is_number()) {
            parameters.floats.emplace_back(name, item.get<float>());
        } else {
            return false;
        }
    }
    value = std::move(parameters);
    return true;
}

} // namespace engine::anim

namespace battle {

// The quoted names are keys for template data and plain strings to the compiler, which can't
// notice a key that no longer matches a template. Renaming a C++ member needs no new key, while
// changing a key also means changing the templates that use it.
void RegisterBattleComponents(engine::templates::ComponentRegistry& registry) {
    using engine::anim::SpriteAnimator;
    using engine::physics::BoxCollider;
    using engine::physics::CircleCollider;
    using engine::templates::FieldTable;
    registry.Register<CircleCollider>("CircleCollider", [](FieldTable<CircleCollider>& table) {
        table.Field("radius", &CircleCollider::radius).Field("offset", &CircleCollider::offset);
    });
    registry.Register<BoxCollider>("BoxCollider", [](FieldTable<BoxCollider>& table) {
        table.Field("size", &BoxCollider::size).Field("offset", &BoxCollider::offset);
    });
    registry.Register<engine::physics::RigidBody>("RigidBody",
                                                  [](FieldTable<engine::physics::RigidBody>& table) {
                                                      table.Field("mass", &engine::physics::RigidBody::mass);
                                                  });
    registry.Register<SpriteAnimator>("SpriteAnimator", [](FieldTable<SpriteAnimator>& table) {
        // These two go through setters rather than member pointers: the value is read as a whole
        // and then passed to a lambda that applies it to the animator. The ReadValue overloads
        // live in engine::anim, the namespace of AnimationState and AnimatorParameters, so
        // argument-dependent lookup can find them even for the std::vector.
        table
            .Property<std::vector<engine::anim::AnimationState>>(
                "states",
                [](SpriteAnimator& animator, std::vector<engine::anim::AnimationState> states) {
                    for (auto& state : states) {
                        animator.AddState(std::move(state));
                    }
                })
            .Property<engine::anim::AnimatorParameters>(
                "parameters", [](SpriteAnimator& animator, engine::anim::AnimatorParameters parameters) {
                    for (const auto& [name, value] : parameters.bools) {
                        animator.SetBool(name, value);
                    }
                    for (const auto& [name, value] : parameters.floats) {
                        animator.SetFloat(name, value);
                    }
                });
    });
    registry.Register<NavMeshAgent2D>("NavMeshAgent2D", [](FieldTable<NavMeshAgent2D>& table) {
        table.Field("stoppingDistance", &NavMeshAgent2D::stoppingDistance);
    });
    // Registered without a field table, like the two sensors below: a template can name the type
    // but has no keys to set on it.
    registry.Register<TargetSensor>("TargetSensor");
    registry.Register<AttackSensor>("AttackSensor");
    registry.Register<CastleSensor>("CastleSensor");
    registry.Register<CastleCoreAnimation>("CastleCoreAnimation", [](FieldTable<CastleCoreAnimation>& table) {
        table.Reference("castleSensor", &CastleCoreAnimation::castleSensor);
    });
    registry.Register<MonsterCoreAnimation>(
        "MonsterCoreAnimation", [](FieldTable<MonsterCoreAnimation>& table) {
            table.Reference("statusPanel", &MonsterCoreAnimation::statusPanel)
                .Reference("hpBarGameObject", &MonsterCoreAnimation::hpBarGameObject)
                .Reference("levelLavelText", &MonsterCoreAnimation::levelLavelText)
                .Reference("levelFlagImage", &MonsterCoreAnimation::levelFlagImage)
                .Reference("targetSensor", &MonsterCoreAnimation::targetSensor)
                .Reference("attackSensor", &MonsterCoreAnimation::attackSensor);
        });
    registry.Register<WeaponCoreAnimation>("WeaponCoreAnimation");
    registry.Register<MapData>("MapData");
    registry.Register<battle::BattleStepper>("BattleStepper");
    // cardSpriteAtlas is an address string, not a component reference; BattleCard later loads the
    // atlas of rarity frames from it.
    registry.Register<BattleCard>("BattleCard", [](FieldTable<BattleCard>& table) {
        table.Reference("cardPanel", &BattleCard::cardPanel)
            .Reference("monsterImage", &BattleCard::monsterImage)
            .Reference("cardFrame", &BattleCard::cardFrame)
            .Document("cardSpriteAtlas", &BattleCard::cardSpriteAtlas)
            .Reference("tapButton", &BattleCard::tapButton)
            .Reference("cardCostText", &BattleCard::cardCostText)
            .Reference("filterBar", &BattleCard::filterBar);
    });
    registry.Register<EnemyStatusParts>("EnemyStatusParts", [](FieldTable<EnemyStatusParts>& table) {
        table.Reference("nameText", &EnemyStatusParts::nameText)
            .Reference("hpText", &EnemyStatusParts::hpText)
            .Reference("levelText", &EnemyStatusParts::levelText)
            .Reference("HPBarObject", &EnemyStatusParts::HPBarObject);
    });
    StageClearDialog::Registration.registerComponents(registry);
    StageFailedDialog::Registration.registerComponents(registry);
    // The card slots are separate references rather than a list, so another slot needs its own
    // member and its own line here.
    registry.Register<BattleScene>("BattleScene", [](FieldTable<BattleScene>& table) {
        table.Reference("enemyStatusParts", &BattleScene::enemyStatusParts)
            .Reference("allyStatusParts", &BattleScene::allyStatusParts)
            .Reference("limitTimeText", &BattleScene::limitTimeText)
            .Reference("attacksTest", &BattleScene::attacksTest)
            .Reference("mapArea", &BattleScene::mapArea)
            .Reference("summonArea", &BattleScene::summonArea)
            .Reference("monsterArea", &BattleScene::monsterArea)
            .Reference("weaponArea", &BattleScene::weaponArea)
            .Reference("battleCard1", &BattleScene::battleCard1)
            .Reference("battleCard2", &BattleScene::battleCard2)
            .Reference("battleCard3", &BattleScene::battleCard3)
            .Reference("battleCard4", &BattleScene::battleCard4)
            .Reference("nextBattleCard", &BattleScene::nextBattleCard)
            .Reference("summonPointBar", &BattleScene::summonPointBar)
            .Reference("summonPointText", &BattleScene::summonPointText)
            .Reference("exitButton", &BattleScene::exitButton)
            .Reference("enemyRenderPanel", &BattleScene::enemyRenderPanel)
            .Reference("playerRenderPanel", &BattleScene::playerRenderPanel)
            .Media("damageColorSprite", &BattleScene::damageColorSprite)
            .Document("deathAnimation", &BattleScene::deathAnimation)
            .Document("summonAnimation", &BattleScene::summonAnimation)
            .Document("showMapMusicMaster", &BattleScene::showMapMusicMaster)
            .Reference("noCostText", &BattleScene::noCostText)
            .Reference("bossPanel", &BattleScene::bossPanel)
            .Reference("bossBackground", &BattleScene::bossBackground)
            .Reference("bossImage", &BattleScene::bossImage)
            .Document("bossMusicMaster", &BattleScene::bossMusicMaster)
            .Field("cameraPosition", &BattleScene::cameraPosition);
    });
    // Needs no reference to the scene: its Start looks up the BattleScene on its own game object,
    // so a template has to put both on the same object.
    registry.Register<BattleResults>("BattleResults");
    registry.Register<MapNavigation>("MapNavigation", [](FieldTable<MapNavigation>& table) {
        table.Field("outline", &MapNavigation::outline).Field("obstacles", &MapNavigation::obstacles);
    });
}

} // namespace battle

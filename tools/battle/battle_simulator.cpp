/*
 * Plays one scenario as a fixed-step battle in a private engine world and reduces it to an
 * outcome. Go seeds the random source, Prepare builds the map, decks, context and castles, and
 * each frame then places due units, adds summon points, steps the world and lets Observe log the
 * changes. Spawns, taps, bots and the enemy castle master all place units through Summon, and the
 * spawner answers through OnPlaced. Game time comes from the world's frame count. Teardown runs in
 * a fixed order, and open asset handles are counted after the Run object is gone.
 */
#include "tools/battle/battle_simulator.h"

#include "battle/context/battle_context.h"
#include "battle/context/battle_stepper.h"
#include "battle/objects/battle_object_builder.h"
#include "battle/objects/unit_spawner.h"
#include "battle/results/battle_components.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/nav/detour_nav_mesh.h"
#include "engine/random.h"
#include "engine/templates/component_registry.h"
#include "engine/world.h"
#include "state/masters/castle_master.h"
#include "state/masters/monster_master.h"
#include "state/masters/resource_master.h"
#include "state/models/battle_data.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

namespace tools::battle {

namespace {

using nlohmann::json;

// Bounds the polling in Finish, so a load that stays pending becomes an exception rather than an
// endless loop.
constexpr int MaxLoadFrames = 1000;
constexpr float SummonRange = 5.0f;
constexpr double DoublePointTime = 180;
constexpr double EnemyGroupInterval = 0.5;
constexpr int TeardownFrames = 3;

// Completes a load without stepping the world: each turn lets the asset system finish what is due,
// until the task is done. A load still pending after the last turn leaves as an exception, not
// through the error string.
template <class T> T Finish(engine::Task<T>& task) {
    for (int frame = 0; frame < MaxLoadFrames && !task.IsDone(); ++frame) {
        engine::GetAssets().CompleteDue();
    }
    if (!task.IsDone()) {
        throw std::runtime_error("a load never finished");
    }
    return task.Get();
}

// Folds numbers into 64 bits, one byte at a time from the lowest. Shifting, rather than reading
// memory, keeps the result independent of the machine's byte order. Each multiplication mixes in
// what came before, so the order of the Add calls matters.
struct Hasher {
    std::uint64_t value = 1469598103934665603ull;
    void Add(std::int64_t number) {
        for (int byte = 0; byte < 8; ++byte) {
            value ^= static_cast<std::uint64_t>(number >> (byte * 8)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
};

// One run's world, battle and bookkeeping.
class Run {
public:
    Run(const BattleScenario& scenario, std::ostream* log) : scenario_(scenario), log_(log) {}

    // Works once per object: a second call would append to the same decks and go on from the same
    // frame count.
    std::optional<BattleOutcome> Go(std::string& error);

private:
    bool Prepare(std::string& error);
    void Summon(Side side, const std::shared_ptr<Monster>& monster, engine::Vector2 at, int count);
    void PlayBot(Side side, std::size_t& next, float& points);
    void OnPlaced(MonsterCoreAnimation& unit, const Monster& monster, const CastleCoreAnimation* goal);
    void LogEvent(json event);
    void Observe();
    std::uint64_t Hash() const;
    // The castle a side's units march on, which is the opponent's; CastleOf gives the side's own.
    // Usable only after Prepare has set both pointers.
    CastleCoreAnimation& GoalOf(Side side) const { return side == Side::Player ? *enemy_ : *player_; }
    engine::Vector2 CastleOf(Side side) const {
        return side == Side::Player ? scenario_.playerCastleAt : scenario_.enemyCastleAt;
    }

    // Held by reference, so the scenario must outlive the run.
    const BattleScenario& scenario_;
    std::ostream* log_;
    std::size_t events_ = 0;
    // Members are destroyed in reverse order, so the world outlives the spawner and the mesh
    // declared below it.
    engine::World world_;
    // The context keeps a raw pointer to this mesh.
    std::unique_ptr<engine::nav::DetourNavMesh> mesh_;
    std::shared_ptr<BattleData> data_ = std::make_shared<BattleData>();
    std::shared_ptr<::battle::BattleContext> context_;
    std::unique_ptr<::battle::UnitSpawner> spawner_;
    CastleCoreAnimation* player_ = nullptr;
    CastleCoreAnimation* enemy_ = nullptr;
    std::vector<std::shared_ptr<Monster>> playerDeck_;
    std::vector<std::shared_ptr<Monster>> enemyDeck_;
    // Monsters created for timed spawns, which belong to no deck; teardown finds them here to
    // release their assets.
    std::vector<std::shared_ptr<Monster>> made_;
    std::shared_ptr<CastleMaster> enemyCastle_;
    // Names of units whose death is already logged. This relies on OnPlaced making each name
    // unique.
    std::set<std::string> dead_;
    // Masters whose unit template is held until the battle's end.
    std::vector<std::shared_ptr<MonsterMaster>> held_;
    int serial_ = 0;
};

// Counts the event even without a log, so the outcome's event count does not depend on whether one
// is written.
void Run::LogEvent(json event) {
    ++events_;
    if (log_ != nullptr) {
        event["frame"] = world_.FrameCount();
        *log_ << event.dump() << '\n';
    }
}

// Stops at the first failure with the reason in error. The map and cards are resolved before any
// battle object is created in the world.
bool Run::Prepare(std::string& error) {
    engine::nav::NavMeshSource map;
    map.outline = scenario_.outline;
    map.obstacles = scenario_.obstacles;
    mesh_ = engine::nav::DetourNavMesh::Build(map, error);
    if (mesh_ == nullptr) {
        error = "map: " + error;
        return false;
    }
    // Keeps the deck's order, because taps address cards by index and the bots go through them in
    // turn.
    const auto load = [&error](const std::vector<BattleScenario::Card>& deck,
                               std::vector<std::shared_ptr<Monster>>& into) {
        for (const BattleScenario::Card& card : deck) {
            auto task = Monster::Create(card.monster);
            auto monster = Finish(task);
            if (monster == nullptr) {
                error = "no monster named \"" + card.monster + "\" in the content";
                return false;
            }
            monster->SetLevel(card.level);
            into.push_back(std::move(monster));
        }
        return true;
    };
    if (!load(scenario_.playerDeck, playerDeck_) || !load(scenario_.enemyDeck, enemyDeck_)) {
        return false;
    }
    if (!scenario_.enemyCastleMaster.empty()) {
        auto task = ResourceMaster::Create<CastleMaster>(scenario_.enemyCastleMaster);
        enemyCastle_ = Finish(task);
        if (enemyCastle_ == nullptr) {
            error = "no enemy castle at \"" + scenario_.enemyCastleMaster + "\"";
            return false;
        }
    }

    // The stepper and the context refer to each other, so the stepper is made first, passed to the
    // context, and then given the context.
    auto& stepper = world_.CreateObject("Battle").AddComponent<::battle::BattleStepper>();
    context_ = std::make_shared<::battle::BattleContext>(world_, data_, stepper);
    stepper.SetContext(context_);
    context_->navMesh = mesh_.get();
    // Effects are bare positioned objects here: the address serves only as a name, and this
    // callback loads no template for it.
    context_->makeEffect = [this](const std::string& address, engine::Vector3 at) {
        engine::GameObject& effect = world_.CreateObject(address);
        effect.GetTransform().localPosition = at;
        return &effect;
    };
    context_->onDamage = [this](const engine::GameObject* source, const engine::GameObject& target,
                                int damage) {
        LogEvent({{"event", "damage"},
                  {"source", source != nullptr ? source->Name() : "effect"},
                  {"target", target.Name()},
                  {"damage", damage}});
    };
    context_->onAttack = [this](const engine::GameObject& attacker, const engine::GameObject& target) {
        LogEvent({{"event", "attack"}, {"source", attacker.Name()}, {"target", target.Name()}});
    };
    engine::GameObject& mapRoot = world_.CreateObject("Map");
    spawner_ =
        std::make_unique<::battle::UnitSpawner>(context_, stepper, &world_.CreateObject("Units"),
                                                &world_.CreateObject("Weapons"), ::battle::UnitLooks{});
    // Set before the first summon, so that no unit is placed without its unique name and log
    // entry.
    spawner_->onPlaced = [this](MonsterCoreAnimation& unit, const Monster& monster,
                                const CastleCoreAnimation* goal) { OnPlaced(unit, monster, goal); };
    const auto at = [](engine::Vector2 point) { return engine::Vector3{point.x, point.y, 0}; };
    player_ = &::battle::BattleObjectBuilder::MakeCastle(
        mapRoot, std::string(::battle::BattleContext::PlayerCastleName), at(scenario_.playerCastleAt));
    enemy_ = &::battle::BattleObjectBuilder::MakeCastle(
        mapRoot, std::string(::battle::BattleContext::EnemyCastleName), at(scenario_.enemyCastleAt));
    player_->Init(context_, "DamageColor", "Prefabs/Effect/CastleFall", scenario_.playerCastleLevel);
    enemy_->Init(context_, "DamageColor", "Prefabs/Effect/CastleFall", scenario_.enemyCastleLevel);
    return true;
}

// Charges no points: bots and taps pay before calling, while timed spawns and the castle master's
// groups pay nothing here.
void Run::Summon(Side side, const std::shared_ptr<Monster>& monster, engine::Vector2 at, int count) {
    // The unit template loads first, so the summon places its units on this frame.
    auto load = monster->Master()->GetBattleData();
    Finish(load);
    // Several monsters can share a master, so it is listed once and its template is released once
    // at the end.
    if (std::find(held_.begin(), held_.end(), monster->Master()) == held_.end()) {
        held_.push_back(monster->Master());
    }
    spawner_->Summon(monster, {at.x, at.y, 0}, &GoalOf(side), count)
        .BindTo(context_->Host().OwnerLifetime())
        .Forget();
}

// Appends a running number, so two units both named "A" become "A#1" and "A#2" and can be told
// apart in the log and in dead_. The side follows from the goal: a unit heading for the enemy
// castle is the player's.
void Run::OnPlaced(MonsterCoreAnimation& unit, const Monster& monster, const CastleCoreAnimation* goal) {
    unit.GetGameObject().SetName(unit.GetGameObject().Name() + "#" + std::to_string(++serial_));
    const engine::Vector3 place = unit.GetGameObject().WorldPosition();
    LogEvent({{"event", "summon"},
              {"side", goal == enemy_ ? "player" : "enemy"},
              {"unit", unit.GetGameObject().Name()},
              {"level", monster.Level()},
              {"x", place.x},
              {"y", place.y}});
}

// Summons at most one card per call. It waits until the next card in turn is affordable instead of
// skipping to a cheaper one. The index wraps around the deck: with three cards, a next of 4 picks
// card 1.
void Run::PlayBot(Side side, std::size_t& next, float& points) {
    const auto& deck = side == Side::Player ? playerDeck_ : enemyDeck_;
    if (deck.empty()) {
        return;
    }
    const auto& monster = deck[next % deck.size()];
    const auto cost = static_cast<float>(monster->Cost());
    if (points < cost) {
        return;
    }
    points -= cost;
    ++next;
    const engine::Vector2 castle = CastleOf(side);
    const float toward = side == Side::Player ? 1.0f : -1.0f;
    engine::RandomSource& random = engine::GetRandom();
    // A player castle at (6, 2) gives x from 1 to 11 and y from 3.5 to 7; an enemy castle at (6,
    // 22) gives y from 17 to 20.5. Braces evaluate left to right, so x is drawn before y and a
    // seed gives the same points whatever the compiler.
    const engine::Vector2 at{castle.x + random.Range(-SummonRange, SummonRange),
                             castle.y + toward * random.Range(1.5f, SummonRange)};
    Summon(side, monster, at, monster->UnitCount());
}

void Run::Observe() {
    for (const ObjectCoreAnimation* unit : context_->Units()) {
        const std::string& name = unit->GetGameObject().Name();
        // The insert succeeds only the first time, so a dead unit that stays listed for several
        // frames is logged once.
        if (!unit->IsAlive() && dead_.insert(name).second) {
            LogEvent({{"event", "death"}, {"unit", name}});
        }
    }
    // A dt of 1/64 gives 64, so samples fall on frames 64, 128 and so on. A dt above 2 rounds to
    // 0, which the max below turns into 1 to avoid dividing by zero.
    const auto perSecond = static_cast<std::uint64_t>(std::lround(1.0 / scenario_.dt));
    if (world_.FrameCount() % std::max<std::uint64_t>(perSecond, 1) == 0) {
        LogEvent({{"event", "sample"},
                  {"playerCastleHp", player_->hp},
                  {"enemyCastleHp", enemy_->hp},
                  {"playerPoints", data_->SummonPoint()},
                  {"enemyPoints", data_->enemySummonPoint},
                  {"units", context_->Units().size()}});
    }
}

// Places are rounded to thousandths, so 3.25 enters as 3250 and smaller differences vanish. Units
// are added in the context's order, so a change in that order changes the hash too.
std::uint64_t Run::Hash() const {
    Hasher hasher;
    hasher.Add(static_cast<std::int64_t>(world_.FrameCount()));
    hasher.Add(player_->hp);
    hasher.Add(enemy_->hp);
    for (const ObjectCoreAnimation* unit : context_->Units()) {
        const engine::Vector2 at = unit->Position2D();
        hasher.Add(unit->hp);
        hasher.Add(std::llround(at.x * 1000));
        hasher.Add(std::llround(at.y * 1000));
        hasher.Add(static_cast<std::int64_t>(unit->AsUnit()->action));
    }
    return hasher.value;
}

std::optional<BattleOutcome> Run::Go(std::string& error) {
    // Seeded before Prepare, so that random draws made during setup also follow the scenario's
    // seed.
    engine::GetRandom().Seed(scenario_.seed);
    if (!Prepare(error)) {
        return std::nullopt;
    }
    // One flag per entry makes each spawn and tap happen once, and lets the lists be in any time
    // order.
    std::vector<bool> spawned(scenario_.spawns.size(), false);
    std::vector<bool> tapped(scenario_.taps.size(), false);
    std::size_t playerNext = 0;
    std::size_t enemyNext = 0;
    double nextEnemyGroup = 0;
    BattleOutcome outcome;
    for (;;) {
        // Multiplying the frame count avoids the drift of a running sum: frame 128 at 1/64 is
        // exactly 2 seconds.
        const double now = static_cast<double>(world_.FrameCount()) * scenario_.dt;
        for (std::size_t i = 0; i < scenario_.spawns.size(); ++i) {
            const auto& spawn = scenario_.spawns[i];
            if (!spawned[i] && spawn.time <= now) {
                spawned[i] = true;
                auto task = Monster::Create(spawn.card.monster);
                // A spawn whose monster cannot be created is passed over and, being marked
                // already, not tried again.
                if (auto monster = Finish(task)) {
                    monster->SetLevel(spawn.card.level);
                    made_.push_back(monster);
                    Summon(spawn.side, monster, spawn.at, spawn.count);
                }
            }
        }
        for (std::size_t i = 0; i < scenario_.taps.size(); ++i) {
            const auto& tap = scenario_.taps[i];
            // A negative index becomes a huge unsigned value, so the one size check below rejects
            // it as well.
            const auto card = static_cast<std::size_t>(tap.card);
            if (!tapped[i] && tap.time <= now && card < playerDeck_.size()) {
                const auto& monster = playerDeck_[card];
                // A due tap that the points do not cover stays unmarked and is tried again on the
                // next frame.
                if (data_->IsUseSummonPoint(static_cast<float>(monster->Cost()))) {
                    tapped[i] = true;
                    Summon(Side::Player, monster, tap.at, monster->UnitCount());
                }
            }
        }
        if (scenario_.playerBot) {
            // The bot spends from a copy, and the difference is then charged to the battle data: 7
            // points and a card of cost 3 leave 4 in the copy, so 3 are charged. The enemy's
            // points are a plain field that the bot reduces directly.
            float points = data_->SummonPoint();
            const float before = points;
            PlayBot(Side::Player, playerNext, points);
            if (points < before) {
                data_->IsUseSummonPoint(before - points);
            }
        }
        if (scenario_.enemyBot) {
            PlayBot(Side::Enemy, enemyNext, data_->enemySummonPoint);
        }
        // Asks on the first frame and then every half second, which at a dt of 1/64 means frames
        // 0, 32 and 64.
        if (enemyCastle_ != nullptr && now >= nextEnemyGroup) {
            nextEnemyGroup = now + EnemyGroupInterval;
            if (auto group = data_->GetCreateMonster(*enemyCastle_)) {
                for (const auto& monster : *group) {
                    const engine::Vector2 castle = scenario_.enemyCastleAt;
                    Summon(Side::Enemy, monster, {castle.x, castle.y - 2}, monster->UnitCount());
                }
            }
        }
        // Comes after the placements, so points gained in this frame can be spent from the next
        // one.
        data_->UpdatSummonPoint(scenario_.dt, now >= DoublePointTime);
        world_.Step(scenario_.dt);
        Observe();
        // Checked before the clock, so a castle that falls on the last frame decides the battle.
        // If both fall in one step, the result is "lose".
        if (!player_->IsAlive() || !enemy_->IsAlive()) {
            outcome.result = player_->IsAlive() ? "win" : "lose";
            break;
        }
        // Compares the time after the step: 300 seconds at 1/64 end after 19200 frames.
        if (now + scenario_.dt >= scenario_.duration) {
            player_->Damaged(player_->hp);
            outcome.result = "timeout";
            break;
        }
    }
    outcome.endFrame = world_.FrameCount();
    // Must precede the teardown, which destroys the units being hashed.
    outcome.stateHash = Hash();
    LogEvent({{"event", "end"}, {"result", outcome.result}, {"hash", outcome.stateHash}});

    // The battle's end: everything it loaded is let go of, then its objects.
    context_->EndBattle();
    // Walks a copy, because destroying units may change the context's own list.
    for (ObjectCoreAnimation* unit : std::vector<ObjectCoreAnimation*>(context_->Units())) {
        unit->AsUnit()->DestroyMonster();
    }
    // Gives the destroyed objects frames to leave the world before their templates are released
    // below.
    for (int frame = 0; frame < TeardownFrames; ++frame) {
        world_.Step(scenario_.dt);
    }
    for (const auto& master : held_) {
        master->DestroyBattleData();
    }
    for (const auto* deck : {&playerDeck_, &enemyDeck_, &made_}) {
        for (const auto& monster : *deck) {
            monster->ReleaseWeapon();
            monster->DestroyAddressableAssets();
        }
    }
    // Read last, so events logged during the teardown count too.
    outcome.events = events_;
    return outcome;
}

} // namespace

BattleSimulator::BattleSimulator(BattleScenario scenario, std::ostream* eventLog)
    : scenario_(std::move(scenario)), eventLog_(eventLog) {}

std::optional<BattleOutcome> BattleSimulator::Run(std::string& error) {
    ::battle::RegisterBattleComponents(engine::templates::GetComponentRegistry());
    std::optional<BattleOutcome> outcome;
    {
        // The word class is needed because Run alone names this member function here. The inner
        // scope destroys the world and the monsters before the handles are counted.
        class Run run(scenario_, eventLog_);
        outcome = run.Go(error);
    }
    if (outcome && engine::HasAssets()) {
        engine::GetAssets().UnloadUnused();
        outcome->openHandles = engine::GetAssets().OpenHandles();
    }
    return outcome;
}

} // namespace tools::battle

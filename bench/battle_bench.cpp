// Battles of 10 to 800 units a side over 60 s of game time at 60 frames a second, with the frame
// split into its phases, and the navigation wrapper's path queries against raw Detour queries on
// the same mesh and the same start and end points. The templates' behaviours are the game's own;
// a field that holds fewer units than asked, or where no path is queried, fails the run rather
// than timing an empty world. Each size fights on three fields, so that the growth the code adds
// shows apart from the crowd's: the fixed one, where the rows of large armies overlap as they
// spawn; a taller one, where every size spawns apart as 100 a side do but the rear rows pile into
// the same front; and a wider one, where every size spawns apart in the rows of 100 a side, side
// by side, so each unit meets as many others as at 100 a side (the contacts per unit say so).
#include "app/components/game_components.h"
#include "battle/context/battle_context.h"
#include "battle/context/motion.h"
#include "battle/context/object_core_animation.h"
#include "battle/objects/battle_object_builder.h"
#include "battle/objects/unit_spawner.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "engine/assets.h"
#include "engine/nav/detour_nav_mesh.h"
#include "engine/random.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "state/masters/castle_data_master.h"
#include "state/masters/monster_master.h"
#include "state/models/battle_data.h"
#include "state/models/model.h"
#include "state/models/monster.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Frames = 60 * 60;
constexpr std::size_t RecordedQueries = 4000;
// A frame of the full field: at least this share of the units asked is alive.
constexpr double FullFieldShare = 0.9;
constexpr const char* Monsters[] = {"Goblin", "SkeletonArcher", "Wolf", "Bat"};
// The rows the armies spawn in: this many units a row, rows this far apart, the first this far
// in front of its castle.
constexpr int RowLength = 26;
constexpr float RowSpacing = 0.8f;
constexpr float FrontRowFromEdge = 6;
constexpr float FixedFieldHeight = 60;
// The size whose armies spawn apart on the fixed field: the grown field keeps its gap.
constexpr int SpacedSize = 100;

enum class FieldShape { Fixed, Taller, Wider };

// Where a battle is fought: a road this wide and tall, with rows of this many units.
struct FieldSize {
    float width = 30;
    float height = FixedFieldHeight;
    int rowLength = RowLength;
};

int Rows(int perSide) {
    return (perSide + RowLength - 1) / RowLength;
}

FieldSize SizeFor(FieldShape shape, int perSide) {
    FieldSize size;
    if (shape == FieldShape::Taller) {
        // The depth that the larger armies' extra rows take.
        const int extraRows = std::max(0, Rows(perSide) - Rows(SpacedSize));
        size.height += 2 * RowSpacing * static_cast<float>(extraRows);
    } else if (shape == FieldShape::Wider) {
        // As many rows as 100 a side, each longer.
        const int scale = std::max(1, perSide / SpacedSize);
        size.rowLength = RowLength * scale;
        size.width = static_cast<float>(size.rowLength + 4);
    }
    return size;
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The wrapper under the agents, timed, keeping the first queries' ends for the raw comparison.
class TimedNavMesh final : public engine::nav::NavMesh {
public:
    explicit TimedNavMesh(const engine::nav::NavMesh& inner) : inner_(inner) {}
    bool CalculatePath(engine::Vector2 start, engine::Vector2 end,
                       engine::nav::NavPath& path) const override {
        const auto began = Clock::now();
        const bool complete = inner_.CalculatePath(start, end, path);
        seconds += Since(began);
        ++count;
        if (ends.size() < RecordedQueries) {
            ends.emplace_back(start, end);
        }
        return complete;
    }
    mutable double seconds = 0;
    mutable std::size_t count = 0;
    mutable std::vector<std::pair<engine::Vector2, engine::Vector2>> ends;

private:
    const engine::nav::NavMesh& inner_;
};

// One frame's seconds: the whole, and its parts (frame steps 1 to 6, the trigger step last, then
// the battle's three steps); the rest is the other behaviours, routines, timers and destruction.
struct FrameTimes {
    double total = 0;
    double triggers = 0;
    double castles = 0;
    double units = 0;
    double weapons = 0;
    // After the step: the trigger step's overlaps and the units on the field.
    std::size_t contacts = 0;
    std::size_t unitsOnField = 0;

    double Rest() const { return total - triggers - castles - units - weapons; }
};

// Steps the battle from the scene in its three parts, each timed; being the world's first
// behaviour, its update also marks the end of frame steps 1 to 6.
class TimedStepper final : public engine::Behaviour {
public:
    std::weak_ptr<battle::BattleContext> context;
    Clock::time_point frameStart;
    FrameTimes frame;

protected:
    void Update() override {
        frame.triggers = Since(frameStart);
        const auto battle = context.lock();
        if (battle == nullptr) {
            return;
        }
        const float dt = GetWorld().DeltaTime();
        auto began = Clock::now();
        battle->StepCastles(dt);
        frame.castles = Since(began);
        began = Clock::now();
        battle->StepUnits(dt);
        frame.units = Since(began);
        began = Clock::now();
        battle->StepWeapons(dt);
        frame.weapons = Since(began);
    }
};

// A road 30 wide with two rocks across its middle.
engine::nav::NavMeshSource Field(const FieldSize& size) {
    const float middle = size.height / 2;
    const float w = size.width / 30;
    engine::nav::NavMeshSource source;
    source.outline = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    source.obstacles = {
        {{4 * w, middle - 2}, {12 * w, middle - 2}, {12 * w, middle + 2}, {4 * w, middle + 2}},
        {{18 * w, middle - 2}, {26 * w, middle - 2}, {26 * w, middle + 2}, {18 * w, middle + 2}}};
    return source;
}

// Raw Detour: the same four calls the wrapper makes, on the same mesh, ends and filter flags.
double RawQuerySeconds(const engine::nav::DetourNavMesh& mesh,
                       const std::vector<std::pair<engine::Vector2, engine::Vector2>>& ends) {
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(&mesh.Mesh(), 2048);
    dtQueryFilter filter;
    filter.setIncludeFlags(1);
    const float extents[3] = {mesh.SnapDistance(), 1.0f, mesh.SnapDistance()};
    std::vector<dtPolyRef> polygons(256);
    std::vector<float> corners(256 * 3);
    const auto began = Clock::now();
    for (const auto& [start, end] : ends) {
        const float from[3] = {start.x, 0, start.y};
        const float to[3] = {end.x, 0, end.y};
        dtPolyRef startRef = 0;
        dtPolyRef endRef = 0;
        float startOn[3];
        float endOn[3];
        query->findNearestPoly(from, extents, &filter, &startRef, startOn);
        query->findNearestPoly(to, extents, &filter, &endRef, endOn);
        int polygonCount = 0;
        query->findPath(startRef, endRef, startOn, endOn, &filter, polygons.data(), &polygonCount, 256);
        int cornerCount = 0;
        if (polygonCount > 0) {
            query->findStraightPath(startOn, endOn, polygons.data(), polygonCount, corners.data(), nullptr,
                                    nullptr, &cornerCount, 256);
        }
        benchmark::DoNotOptimize(cornerCount);
    }
    const double seconds = Since(began);
    dtFreeNavMeshQuery(query);
    return seconds / static_cast<double>(std::max<std::size_t>(ends.size(), 1));
}

double WrapperQuerySeconds(const engine::nav::DetourNavMesh& mesh,
                           const std::vector<std::pair<engine::Vector2, engine::Vector2>>& ends) {
    engine::nav::NavPath path;
    const auto began = Clock::now();
    for (const auto& [start, end] : ends) {
        benchmark::DoNotOptimize(mesh.CalculatePath(start, end, path));
    }
    return Since(began) / static_cast<double>(std::max<std::size_t>(ends.size(), 1));
}

long PeakRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One battle on the field: two castles that stand for the whole minute and perSide units a side in
// rows before them, made from the shipped templates through the game's spawn; everything it loaded
// is let go when it goes.
class BenchField {
public:
    BenchField(int perSide, const FieldSize& size, engine::AssetSystem& assets,
               const engine::nav::NavMesh& mesh)
        : world_(std::make_unique<engine::World>()),
          stepper_(world_->CreateObject("Battle").AddComponent<TimedStepper>()), paths_(mesh),
          asked_(static_cast<std::size_t>(perSide) * 2) {
        Model::PooLResourceMasters.clear();
        engine::GetRandom().Seed(1);
        context_ = std::make_shared<battle::BattleContext>(*world_, std::make_shared<BattleData>(), stepper_);
        stepper_.context = context_;
        context_->navMesh = &paths_;
        context_->onAttack = [this](const engine::GameObject&, const engine::GameObject&) { ++attacks_; };
        engine::GameObject& map = world_->CreateObject("Map");
        engine::GameObject& unitArea = world_->CreateObject("Units");
        engine::GameObject& weaponArea = world_->CreateObject("Weapons");
        // Death effects, as the battle scene makes them.
        context_->makeEffect = [&unitArea](const std::string& address, engine::Vector3 at) {
            engine::GameObject* effect =
                engine::templates::InstantiateAddress(unitArea.GetWorld(), address, &unitArea);
            if (effect != nullptr) {
                battle::PlaceAt(*effect, at);
            }
            return effect;
        };
        CastleCoreAnimation& player =
            battle::BattleObjectBuilder::MakeCastle(map, "PlayerCastle", {size.width / 2, 3, 0});
        CastleCoreAnimation& enemy =
            battle::BattleObjectBuilder::MakeCastle(map, "EnemyCastle", {size.width / 2, size.height - 3, 0});
        for (CastleCoreAnimation* castle : {&player, &enemy}) {
            castle->Init(context_, "", "", CastleDataMaster::MaxLevel());
            // Standing for the whole minute, so the field fights rather than wins.
            castle->hp = 1'000'000'000;
        }
        for (const char* name : Monsters) {
            auto task = Monster::Create(name);
            while (!task.IsDone()) {
                assets.CompleteDue();
            }
            monsters_.push_back(task.Get());
            // Loaded now, so each unit is placed at once.
            auto unitTemplate = monsters_.back()->Master()->GetBattleData();
            while (!unitTemplate.IsDone()) {
                assets.CompleteDue();
            }
        }
        // The game's spawn: each unit fades in for the summon's time, then joins the battle.
        spawner_ = std::make_unique<battle::UnitSpawner>(context_, stepper_, &unitArea, &weaponArea,
                                                         battle::UnitLooks{});
        for (int i = 0; i < perSide; ++i) {
            const auto which = static_cast<std::size_t>(i) % monsters_.size();
            const float x = 2.0f + static_cast<float>(i % size.rowLength);
            const float row = static_cast<float>(i / size.rowLength) * RowSpacing;
            spawner_->ShowMonster(monsters_[which], {x, FrontRowFromEdge + row, 0}, &enemy, 1)
                .BindTo(stepper_.OwnerLifetime())
                .Forget();
            spawner_->ShowMonster(monsters_[which], {x, size.height - FrontRowFromEdge - row, 0}, &player, 1)
                .BindTo(stepper_.OwnerLifetime())
                .Forget();
        }
    }

    ~BenchField() {
        context_->EndBattle();
        for (const auto& monster : monsters_) {
            monster->ReleaseWeapon();
        }
        world_.reset();
        context_.reset();
        for (const auto& monster : monsters_) {
            monster->DestroyAddressableAssets();
        }
        Model::PooLResourceMasters.clear();
    }
    BenchField(const BenchField&) = delete;
    BenchField& operator=(const BenchField&) = delete;

    // Why the minute was not a battle of the size asked, or nothing.
    std::optional<std::string> Fault() const {
        if (peakUnits_ < asked_) {
            return "the field held at most " + std::to_string(peakUnits_) + " of the " +
                   std::to_string(asked_) + " units asked";
        }
        if (paths_.count == 0) {
            return std::string("no path was queried: the units never walked");
        }
        return std::nullopt;
    }

    // Steps one frame and gives its times.
    FrameTimes Step() {
        stepper_.frame = {};
        stepper_.frameStart = Clock::now();
        world_->Step(FrameSeconds);
        stepper_.frame.total = Since(stepper_.frameStart);
        peakObjects_ = std::max(peakObjects_, world_->ObjectCount());
        peakUnits_ = std::max(peakUnits_, context_->Units().size());
        stepper_.frame.contacts = world_->Triggers().ContactCount();
        stepper_.frame.unitsOnField = context_->Units().size();
        return stepper_.frame;
    }
    bool FullField() const {
        const auto alive = std::count_if(context_->Units().begin(), context_->Units().end(),
                                         [](const ObjectCoreAnimation* unit) { return unit->IsAlive(); });
        return static_cast<double>(alive) >= FullFieldShare * static_cast<double>(asked_);
    }
    // The armies have met: an attack has been made.
    bool Fighting() const { return attacks_ > 0; }
    std::size_t UnitsLeft() const { return context_->Units().size(); }
    std::size_t PeakObjects() const { return peakObjects_; }
    const TimedNavMesh& Paths() const { return paths_; }

private:
    std::unique_ptr<engine::World> world_;
    TimedStepper& stepper_;
    TimedNavMesh paths_;
    std::size_t asked_;
    std::size_t attacks_ = 0;
    std::size_t peakObjects_ = 0;
    std::size_t peakUnits_ = 0;
    std::shared_ptr<battle::BattleContext> context_;
    std::vector<std::shared_ptr<Monster>> monsters_;
    std::unique_ptr<battle::UnitSpawner> spawner_;
};

// The mean of one part of the frames, in milliseconds.
double MeanMs(const std::vector<FrameTimes>& frames, double (*part)(const FrameTimes&)) {
    double total = 0;
    for (const FrameTimes& frame : frames) {
        total += part(frame);
    }
    return frames.empty() ? 0 : total / static_cast<double>(frames.size()) * 1e3;
}

double Total(const FrameTimes& frame) {
    return frame.total;
}

double ContactsPerUnit(const std::vector<FrameTimes>& frames) {
    double contacts = 0;
    double units = 0;
    for (const FrameTimes& frame : frames) {
        contacts += static_cast<double>(frame.contacts);
        units += static_cast<double>(frame.unitsOnField);
    }
    return units > 0 ? contacts / units : 0;
}

void ReportFrames(benchmark::State& state, const std::vector<FrameTimes>& frames,
                  const std::vector<FrameTimes>& fullField, const std::vector<FrameTimes>& fullFight) {
    std::vector<double> sorted;
    for (const FrameTimes& frame : frames) {
        sorted.push_back(frame.total);
    }
    std::sort(sorted.begin(), sorted.end());
    const double meanMs = MeanMs(frames, Total);
    state.counters["sim_fps"] = 1e3 / meanMs;
    state.counters["speedup"] = FrameSeconds * 1e3 / meanMs;
    state.counters["frame_mean_ms"] = meanMs;
    state.counters["frame_p50_ms"] = sorted[sorted.size() / 2] * 1e3;
    state.counters["frame_p99_ms"] = sorted[sorted.size() * 99 / 100] * 1e3;
    state.counters["frame_max_ms"] = sorted.back() * 1e3;
    state.counters["first_frame_ms"] = frames.front().total * 1e3;
    state.counters["triggers_ms"] = MeanMs(frames, [](const FrameTimes& frame) { return frame.triggers; });
    state.counters["castles_ms"] = MeanMs(frames, [](const FrameTimes& frame) { return frame.castles; });
    state.counters["units_ms"] = MeanMs(frames, [](const FrameTimes& frame) { return frame.units; });
    state.counters["weapons_ms"] = MeanMs(frames, [](const FrameTimes& frame) { return frame.weapons; });
    // The whole field fighting, before deaths thin it out: what a crowded battle costs a frame.
    const double fullFieldMs = MeanMs(fullField, Total);
    state.counters["full_field_frames"] = static_cast<double>(fullField.size());
    state.counters["full_field_ms"] = fullFieldMs;
    state.counters["full_field_speedup"] = fullFieldMs > 0 ? FrameSeconds * 1e3 / fullFieldMs : 0;
    state.counters["full_field_triggers_ms"] =
        MeanMs(fullField, [](const FrameTimes& frame) { return frame.triggers; });
    state.counters["full_field_units_ms"] =
        MeanMs(fullField, [](const FrameTimes& frame) { return frame.units; });
    state.counters["full_field_rest_ms"] =
        MeanMs(fullField, [](const FrameTimes& frame) { return frame.Rest(); });
    // What makes a step's cost grow faster than its units: the overlaps each unit's sensors,
    // weapons and body take part in.
    state.counters["full_field_contacts_per_unit"] = ContactsPerUnit(fullField);
    // Of those, the ones after the armies met: the crowd's own cost, whatever the march before it.
    state.counters["full_fight_frames"] = static_cast<double>(fullFight.size());
    state.counters["full_fight_ms"] = MeanMs(fullFight, Total);
}

void ReportParts(benchmark::State& state, const BenchField& field, const engine::nav::DetourNavMesh& mesh) {
    const double frames = Frames;
    const TimedNavMesh& timed = field.Paths();
    state.counters["paths_ms"] = timed.seconds / frames * 1e3;
    state.counters["path_queries"] = static_cast<double>(timed.count);
    state.counters["path_us"] = timed.seconds / static_cast<double>(timed.count) * 1e6;
    const double raw = RawQuerySeconds(mesh, timed.ends);
    const double wrapped = WrapperQuerySeconds(mesh, timed.ends);
    state.counters["raw_detour_us"] = raw * 1e6;
    state.counters["wrapper_us"] = wrapped * 1e6;
    state.counters["wrapper_vs_raw"] = wrapped / raw;
    state.counters["peak_objects"] = static_cast<double>(field.PeakObjects());
    state.counters["peak_rss_mb"] = static_cast<double>(PeakRssKilobytes()) / 1024.0;
    state.counters["units_left"] = static_cast<double>(field.UnitsLeft());
}

void RunBattle(benchmark::State& state, FieldShape shape) {
    app::RegisterGameComponents(engine::templates::GetComponentRegistry());
    engine::AssetSystem assets(CASTLE_CARDS_CONTENT_DIR);
    engine::SetAssets(&assets);
    const int perSide = static_cast<int>(state.range(0));
    const FieldSize size = SizeFor(shape, perSide);
    state.counters["field_width"] = size.width;
    state.counters["field_height"] = size.height;
    std::string error;
    const auto mesh = engine::nav::DetourNavMesh::Build(Field(size), error);
    for (auto _ : state) {
        state.PauseTiming();
        {
            BenchField field(perSide, size, assets, *mesh);
            std::vector<FrameTimes> frameTimes;
            frameTimes.reserve(Frames);
            std::vector<FrameTimes> fullFieldTimes;
            std::vector<FrameTimes> fullFightTimes;
            state.ResumeTiming();

            for (int frame = 0; frame < Frames; ++frame) {
                frameTimes.push_back(field.Step());
                if (field.FullField()) {
                    fullFieldTimes.push_back(frameTimes.back());
                    if (field.Fighting()) {
                        fullFightTimes.push_back(frameTimes.back());
                    }
                }
            }

            state.PauseTiming();
            if (const auto fault = field.Fault()) {
                state.SkipWithError(fault->c_str());
                break;
            }
            ReportFrames(state, frameTimes, fullFieldTimes, fullFightTimes);
            ReportParts(state, field, *mesh);
        }
        state.ResumeTiming();
    }
    engine::SetAssets(nullptr);
}

// The rows of 800 a side overlap as they spawn: nearly every frame is a fight of a stacked crowd.
void BM_Battle(benchmark::State& state) {
    RunBattle(state, FieldShape::Fixed);
}

// Every size spawns apart as 100 a side do; the larger armies' rear rows queue behind the front.
void BM_BattleTallerField(benchmark::State& state) {
    RunBattle(state, FieldShape::Taller);
}

// Every size in the rows of 100 a side, side by side: the crowd of 100 a side, repeated.
void BM_BattleWiderField(benchmark::State& state) {
    RunBattle(state, FieldShape::Wider);
}

BENCHMARK(BM_Battle)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Iterations(1)->Unit(
    benchmark::kMillisecond);
// The sizes whose doublings the growth is judged on, one minute each.
void DoublingArmies(benchmark::internal::Benchmark* battle) {
    for (const int aSide : {100, 200, 400, 800}) {
        battle->Arg(aSide);
    }
    battle->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BattleTallerField)->Apply(DoublingArmies);
BENCHMARK(BM_BattleWiderField)->Apply(DoublingArmies);

} // namespace

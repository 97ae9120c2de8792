// Battles of 10 to 400 units a side over 60 s of game time at 60 frames a second, with the frame
// split into its phases, and the navigation wrapper's path queries against raw Detour queries on
// the same mesh and the same start and end points.
#include "battle/context/battle_context.h"
#include "battle/objects/battle_object_builder.h"
#include "battle/objects/unit_spawner.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "engine/assets.h"
#include "engine/nav/detour_nav_mesh.h"
#include "engine/random.h"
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
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Frames = 60 * 60;
constexpr std::size_t RecordedQueries = 4000;
constexpr const char* Monsters[] = {"Goblin", "SkeletonArcher", "Wolf", "Bat"};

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

// Steps the battle from the scene in its three parts, each timed; being the world's first
// behaviour, its update also marks the end of frame steps 1 to 6 (the trigger step).
class TimedStepper final : public engine::Behaviour {
public:
    std::weak_ptr<battle::BattleContext> context;
    Clock::time_point frameStart;
    double triggers = 0;
    double castles = 0;
    double units = 0;
    double weapons = 0;

protected:
    void Update() override {
        triggers += Since(frameStart);
        const auto battle = context.lock();
        if (battle == nullptr) {
            return;
        }
        const float dt = GetWorld().DeltaTime();
        auto began = Clock::now();
        battle->StepCastles(dt);
        castles += Since(began);
        began = Clock::now();
        battle->StepUnits(dt);
        units += Since(began);
        began = Clock::now();
        battle->StepWeapons(dt);
        weapons += Since(began);
    }
};

engine::nav::NavMeshSource Field() {
    engine::nav::NavMeshSource source;
    source.outline = {{0, 0}, {30, 0}, {30, 60}, {0, 60}};
    source.obstacles = {{{4, 28}, {12, 28}, {12, 32}, {4, 32}}, {{18, 28}, {26, 28}, {26, 32}, {18, 32}}};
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

void BM_Battle(benchmark::State& state) {
    const auto perSide = static_cast<int>(state.range(0));
    engine::AssetSystem assets(CASTLE_CARDS_CONTENT_DIR);
    engine::SetAssets(&assets);
    std::string error;
    const auto mesh = engine::nav::DetourNavMesh::Build(Field(), error);
    for (auto _ : state) {
        state.PauseTiming();
        Model::PooLResourceMasters.clear();
        engine::GetRandom().Seed(1);
        auto world = std::make_unique<engine::World>();
        auto& stepper = world->CreateObject("Battle").AddComponent<TimedStepper>();
        auto context =
            std::make_shared<battle::BattleContext>(*world, std::make_shared<BattleData>(), stepper);
        stepper.context = context;
        TimedNavMesh timed(*mesh);
        context->navMesh = &timed;
        engine::GameObject& map = world->CreateObject("Map");
        engine::GameObject& unitArea = world->CreateObject("Units");
        engine::GameObject& weaponArea = world->CreateObject("Weapons");
        CastleCoreAnimation& player =
            battle::BattleObjectBuilder::MakeCastle(map, "PlayerCastle", {15, 3, 0});
        CastleCoreAnimation& enemy = battle::BattleObjectBuilder::MakeCastle(map, "EnemyCastle", {15, 57, 0});
        for (CastleCoreAnimation* castle : {&player, &enemy}) {
            castle->Init(context, "", "", CastleDataMaster::MaxLevel());
            // Standing for the whole minute, so the measure is of a full field.
            castle->hp = 1'000'000'000;
        }
        std::vector<std::shared_ptr<Monster>> monsters;
        for (const char* name : Monsters) {
            auto task = Monster::Create(name);
            while (!task.IsDone()) {
                assets.CompleteDue();
            }
            monsters.push_back(task.Get());
            // Loaded now, so each unit is placed at once.
            auto unitTemplate = monsters.back()->Master()->GetBattleData();
            while (!unitTemplate.IsDone()) {
                assets.CompleteDue();
            }
        }
        // The game's spawn: each unit fades in for the summon's time, then joins the battle.
        battle::UnitSpawner spawner(context, stepper, &unitArea, &weaponArea, battle::UnitLooks{});
        for (int i = 0; i < perSide; ++i) {
            const auto which = static_cast<std::size_t>(i) % monsters.size();
            const float x = 2.0f + static_cast<float>(i % 26);
            const float row = static_cast<float>(i / 26) * 0.8f;
            spawner.ShowMonster(monsters[which], {x, 6 + row, 0}, &enemy, 1)
                .BindTo(stepper.OwnerLifetime())
                .Forget();
            spawner.ShowMonster(monsters[which], {x, 54 - row, 0}, &player, 1)
                .BindTo(stepper.OwnerLifetime())
                .Forget();
        }
        std::vector<double> frameTimes;
        frameTimes.reserve(Frames);
        std::size_t peakObjects = 0;
        state.ResumeTiming();

        for (int frame = 0; frame < Frames; ++frame) {
            stepper.frameStart = Clock::now();
            world->Step(FrameSeconds);
            frameTimes.push_back(Since(stepper.frameStart));
            peakObjects = std::max(peakObjects, world->ObjectCount());
        }

        state.PauseTiming();
        double total = 0;
        for (const double t : frameTimes) {
            total += t;
        }
        std::vector<double> sorted = frameTimes;
        std::sort(sorted.begin(), sorted.end());
        const double frames = Frames;
        state.counters["sim_fps"] = frames / total;
        state.counters["speedup"] = (frames * FrameSeconds) / total;
        state.counters["frame_mean_ms"] = total / frames * 1e3;
        state.counters["frame_p50_ms"] = sorted[sorted.size() / 2] * 1e3;
        state.counters["frame_p99_ms"] = sorted[sorted.size() * 99 / 100] * 1e3;
        state.counters["triggers_ms"] = stepper.triggers / frames * 1e3;
        state.counters["castles_ms"] = stepper.castles / frames * 1e3;
        state.counters["units_ms"] = stepper.units / frames * 1e3;
        state.counters["weapons_ms"] = stepper.weapons / frames * 1e3;
        state.counters["paths_ms"] = timed.seconds / frames * 1e3;
        state.counters["path_queries"] = static_cast<double>(timed.count);
        state.counters["path_us"] =
            timed.seconds / static_cast<double>(std::max<std::size_t>(timed.count, 1)) * 1e6;
        const double raw = RawQuerySeconds(*mesh, timed.ends);
        const double wrapped = WrapperQuerySeconds(*mesh, timed.ends);
        state.counters["raw_detour_us"] = raw * 1e6;
        state.counters["wrapper_us"] = wrapped * 1e6;
        state.counters["wrapper_vs_raw"] = wrapped / raw;
        state.counters["peak_objects"] = static_cast<double>(peakObjects);
        state.counters["peak_rss_mb"] = static_cast<double>(PeakRssKilobytes()) / 1024.0;
        state.counters["units_left"] = static_cast<double>(context->Units().size());

        context->EndBattle();
        for (const auto& monster : monsters) {
            monster->ReleaseWeapon();
        }
        world.reset();
        context.reset();
        for (const auto& monster : monsters) {
            monster->DestroyAddressableAssets();
        }
        Model::PooLResourceMasters.clear();
        state.ResumeTiming();
    }
    engine::SetAssets(nullptr);
}

BENCHMARK(BM_Battle)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Iterations(1)->Unit(
    benchmark::kMillisecond);

} // namespace

/*
 * Benchmarks a city full of people: its frames, the posing of everybody, the rebuilding of its
 * navigation mesh, and a short path search on bare floors. The city is opened and left to run for
 * a while before timing starts, so that it is lively by then. Fixed iteration counts make each run
 * cover the same number of frames or calls.
 */
#include <benchmark/benchmark.h>

#include "characters/navigation/pathfinding_system.h"
#include "characters/navigation/runtime_navmesh_generator.h"
#include "content/navigation/nav_kit.h"
#include "player/people.h"
#include "player/photographer.h"
#include "player/player.h"
#include "player/scenario.h"

namespace hamletry {
namespace {

void OpenLivelyCity(Player& player) {
    PlayScenarioFile(player, "tests/scenarios/city.scenario");
    PlayScenario(player, "view 35 35 170\nwait 20");
}

/// Budget: 2 ms.
void CityFrameWithPeople(benchmark::State& state) {
    Player player;
    OpenLivelyCity(player);
    // The times gathered while the city opened are taken and dropped, so that the worst frame
    // reported below comes from the loop.
    player.TakeFrameTimes();
    for (auto _ : state) player.Step();
    state.counters["people"] = static_cast<double>(CharactersByKey().size());
    state.counters["worstMs"] = player.TakeFrameTimes().worstMs;
}
BENCHMARK(CityFrameWithPeople)->Iterations(3600)->Unit(benchmark::kMillisecond);

/// The frame, and then posing everybody and gathering their triangles. Budget: 4 ms.
void CityFrameWithPoses(benchmark::State& state) {
    Player player;
    OpenLivelyCity(player);
    Renderer& renderer = player.GetPhotographer().renderer;
    // The first preparation has the whole city to gather, so it is done before the timing.
    renderer.Prepare();
    for (auto _ : state) {
        player.Step();
        renderer.Prepare();
    }
}
BENCHMARK(CityFrameWithPoses)->Iterations(600)->Unit(benchmark::kMillisecond);

/// Budget: 12 ms.
void CityNavigationMesh(benchmark::State& state) {
    Player player;
    OpenLivelyCity(player);
    for (auto _ : state) RuntimeNavmeshGenerator::Instance->BuildNavMesh();
}
BENCHMARK(CityNavigationMesh)->Iterations(50)->Unit(benchmark::kMillisecond);

/// Ten slots across a square floor of the given width. Budget: the same on both floors.
void ShortPathSearch(benchmark::State& state) {
    // The floor is built and given 1.1 s to take effect before the loop, which times nothing but
    // the search.
    Player player;
    player.OpenNewTown();
    Object& floor = Object::Create("Floor");
    for (int x = 0; x < state.range(0); ++x)
        for (int z = 0; z < state.range(0); ++z) AddWalkway(floor, Vec3(x, 3, z) + 0.5f);
    player.Wait(1.1f);
    // The path is not used, so it is handed to DoNotOptimize to keep the compiler from dropping
    // work whose result nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(PathfindingSystem::Instance->FindPath({0, 3, 0}, {5, 3, 5}, -1));
}
BENCHMARK(ShortPathSearch)->Arg(24)->Arg(96)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hamletry

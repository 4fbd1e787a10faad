/*
 * Benchmarks drawing at two scales: a plain scene of many small boxes, and whole towns played from
 * scenarios. The box scenes call the engine and a photographer directly and time preparation
 * without drawing, while the towns go through a player and capture each frame. Warming up is done
 * before the timed loops, and draw calls and triangles are reported as counters.
 */
#include <benchmark/benchmark.h>

#include "content/kit/kit.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "player/photographer.h"
#include "player/scenario.h"

namespace hamletry {
namespace {

// Spreads consecutive numbers over a 96 by 96 layer. As 7919 shares no factor with 9216, each run
// of 9216 numbers fills a layer without a repeat, and the next one goes a layer higher. Number 1
// lands at x 47, z 82, and number 2 at x 94, z 68. The product fits an int up to number 271,181.
void AddPiece(int number) {
    static const MeshPtr mesh = Box(Vec3(0.8f), Palette::Brick).Build();
    const int shuffled = number * 7919 % (96 * 96);
    Show(Object::Create("Piece").SetPosition({shuffled % 96, number / (96 * 96), shuffled / 96}), mesh);
}

void OpenSceneOfPieces(int count) {
    Scene::Open([count] {
        Object::Create("Camera").SetPosition({-30, 90, -50}).Add<Camera>().Owner().LookAt({48, 0, 48});
        Object::Create("Sun").SetRotation(Euler({45, -30, 0})).Add<Light>().type = Light::Type::Directional;
        for (int number = 0; number < count; ++number) AddPiece(number);
    });
}

void ReportPicture(benchmark::State& state, const Renderer& renderer) {
    state.counters["calls"] = renderer.LastPicture().calls;
    state.counters["triangles"] = renderer.LastPicture().triangles;
}

/// Budget: 0.3 ms before drawing, and 200 calls, for 30,000 pieces.
void FrameOfStillPieces(benchmark::State& state) {
    OpenSceneOfPieces(30'000);
    Photographer photographer;
    // Two pictures before the loop keep the first preparation of 30,000 pieces out of the timing,
    // and supply the statistics reported at the end.
    for (int picture = 0; picture < 2; ++picture) photographer.renderer.Capture();
    for (auto _ : state) {
        Engine::Step(1.f / 60);
        photographer.renderer.Prepare();
    }
    ReportPicture(state, photographer.renderer);
    Scene::Close();
}
BENCHMARK(FrameOfStillPieces)->Unit(benchmark::kMillisecond);

/// From its making until it is merged. Budget: among 30,000 at most twice the cost among 1,000.
void AddingOnePiece(benchmark::State& state) {
    auto count = static_cast<int>(state.range(0));
    OpenSceneOfPieces(count);
    Photographer photographer;
    for (auto _ : state) {
        // Counting on from the pieces already there gives each new one a free cell.
        AddPiece(count++);
        // Two steps of 0.3 s let 0.6 s of game time pass for each piece, so the cost of merging it
        // falls within its own iteration.
        for (int frame = 0; frame < 2; ++frame) {
            Engine::Step(0.3f);
            photographer.renderer.Prepare();
        }
    }
    Scene::Close();
}
BENCHMARK(AddingOnePiece)->Arg(1'000)->Arg(30'000)->Iterations(300)->Unit(benchmark::kMicrosecond);

/// A frame and its picture, with the town alive. Budgets: 33 ms for the village on a software renderer; 300 calls and
/// 500,000 triangles for the city.
void DrawingTown(benchmark::State& state, const char* scenario, const char* view) {
    Player player;
    PlayScenarioFile(player, scenario);
    Renderer& renderer = player.GetPhotographer().renderer;
    PlayScenario(player, view);
    for (int warming = 0; warming < 5; ++warming) {
        player.Wait(0.5f);
        renderer.Capture();
    }
    for (auto _ : state) {
        player.Step();
        renderer.Capture();
    }
    ReportPicture(state, renderer);
}

// Rates the benchmark by elapsed time, and counts the processor time of all threads of the
// process, which matters where the drawing is spread over several.
void InWallTime(benchmark::internal::Benchmark* bench) {
    bench->Iterations(40)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(DrawingTown, VillageByDay, "scenarios/village.scenario", "view 35 32 62")->Apply(InWallTime);
BENCHMARK_CAPTURE(DrawingTown, VillageByNight, "scenarios/village.scenario", "night\nview 35 32 62")->Apply(InWallTime);
BENCHMARK_CAPTURE(DrawingTown, City, "scenarios/city.scenario", "view 35 35 170")->Apply(InWallTime);

}  // namespace
}  // namespace hamletry

#include <benchmark/benchmark.h>

#include "content/tiles/corner_tiles.h"
#include "player/scenario.h"
#include "world/editor/level_editor_component.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

/// Budget: 100 ms for these and all other tables together.
void BakingCornerTables(benchmark::State& state) {
    for (auto _ : state)
        for (const CornerStyle* style : {&QuayStyle(), &TimberStyle(), &BrickStyle()})
            benchmark::DoNotOptimize(BakeCornerTable(*style));
}
BENCHMARK(BakingCornerTables)->Unit(benchmark::kMillisecond);

/// Places and removes by turns, among 2,000 tiles. Budget: 2 ms. The time includes the frames for which a
/// random building merely waits, so `worstFrameMs` tells more of it.
void TileOperation(benchmark::State& state, TileType type) {
    Player player;
    PlayScenario(player,
                 "new\ntool stone\nfill 0 0 0 31 0 31\nfill 0 1 0 31 1 15\n"
                 "tool large1\nfill 2 1 20 9 4 27\ntool large2\nfill 12 1 20 20 3 27\nwait 3");
    TilePlacementSystem::Instance->SelectTileSystem(type);
    bool filled = false;
    double worstFrames = 0;
    player.TakeFrameTimes();
    for (auto _ : state) {
        LevelEditorComponent::Instance->SetTileContents({10, 1, 22}, filled = !filled);
        player.RunUntilQueueIsEmpty();
        worstFrames += player.TakeFrameTimes().worstMs;
    }
    state.counters["worstFrameMs"] = benchmark::Counter(worstFrames, benchmark::Counter::kAvgIterations);
    state.counters["tiles"] = TilePlacementSystem::TileCount();
}

void Briefly(benchmark::internal::Benchmark* bench) { bench->Iterations(200)->Unit(benchmark::kMillisecond); }
BENCHMARK_CAPTURE(TileOperation, Stone, TileType::Stone)->Apply(Briefly);
BENCHMARK_CAPTURE(TileOperation, LargeBuilding, TileType::LargeBuilding_Style1)->Apply(Briefly);
BENCHMARK_CAPTURE(TileOperation, RandomBuilding, TileType::RandomBuilding_Style1)->Apply(Briefly);

}  // namespace
}  // namespace hamletry

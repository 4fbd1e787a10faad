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

/// Places and removes by turns, with all the frames that the operation takes. Budget: 2 ms among 2,000 tiles.
void TileOperation(benchmark::State& state, TileType type) {
    Player player;
    PlayScenario(player, "new\ntool stone\nfill 0 0 0 31 0 31\nfill 0 1 0 31 1 15\n"
                         "tool large1\nfill 2 1 20 9 4 27\ntool large2\nfill 12 1 20 20 3 27\nwait 3");
    TilePlacementSystem::Instance->SelectTileSystem(type);
    bool filled = false;
    for (auto _ : state) {
        LevelEditorComponent::Instance->SetTileContents({10, 1, 22}, filled = !filled);
        player.RunUntilQueueIsEmpty();
    }
    state.counters["tiles"] = TilePlacementSystem::TileCount();
}

void Briefly(benchmark::internal::Benchmark* bench) { bench->Iterations(200)->Unit(benchmark::kMillisecond); }
BENCHMARK_CAPTURE(TileOperation, Stone, TileType::Stone)->Apply(Briefly);
BENCHMARK_CAPTURE(TileOperation, LargeBuilding, TileType::LargeBuilding_Style1)->Apply(Briefly);
BENCHMARK_CAPTURE(TileOperation, RandomBuilding, TileType::RandomBuilding_Style1)->Apply(Briefly);

}  // namespace
}  // namespace hamletry

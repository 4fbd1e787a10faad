/*
 * Times the slowest frame, in processor time, after single voxel edits on a wide block top, once
 * bare and once after a ladder click near its corner. Each edit is followed over many frames,
 * because its work goes on after the call returns.
 */
#include <ctime>

#include <benchmark/benchmark.h>

#include "player/player.h"
#include "player/scenario.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {
namespace {

double ProcessorMs() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }

/// The edit, and the frames in which its pieces are redrawn, grow and enter the navigation graph.
double WorstFrameOfEdit(Player& player, Int3 voxel, bool filled) {
    // The clock starts before the edit, so the first interval holds both the edit and the step
    // after it. Readings of 100, 109 and 112 give intervals of 9 and 3, and 9 is returned.
    double worst = 0, start = ProcessorMs();
    LevelEditorComponent::Instance->SetTileContents(voxel, filled);
    for (int frame = 0; frame < 75; ++frame) {
        player.Step();
        const double now = ProcessorMs();
        worst = std::max(worst, now - std::exchange(start, now));
    }
    return worst;
}

/// Budget: 8 ms in the worst frame.
void EditingAWideTop(benchmark::State& state, const char* access) {
    Player player;
    PlayScenario(player, fmt::format("new\nfill 4 0 4 17 0 17\ntool large1\nfill 5 1 5 16 1 16\n{}\n"
                                     "tool large1\nwait 2",
                                     access));
    double worst = 0;
    // False comes before true, so each voxel is filled again before the next one is timed.
    for (auto _ : state)
        for (const Int3 voxel : {Int3(10, 1, 10), Int3(16, 1, 16), Int3(5, 1, 10)})
            for (const bool filled : {false, true}) worst = std::max(worst, WorstFrameOfEdit(player, voxel, filled));
    state.counters["worstFrameMs"] = worst;
}
BENCHMARK_CAPTURE(EditingAWideTop, Bare, "")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditingAWideTop, Fenced, "tool ladder\nclick 16 1 15 right")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hamletry

#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "placement/nature/natural_props_placement_system.h"
#include "placement/roads/road_placement_system.h"
#include "player/scenario.h"

namespace hamletry {
namespace {

/// Clicks on the ground, and keeps the worst frame of any click and of what follows it. That is timed by the thread's
/// own clock, since among thousands of frames one is always interrupted.
class EditTimer {
public:
    EditTimer(Player& player, benchmark::State& state) : player(player), state(state) {}
    ~EditTimer() {
        state.counters["edits"] = edits;
        state.counters["worstFrameMs"] = worstMs;
    }

    /// Erases what a tool has at a voxel and paints it again, or the other way round.
    template <class Tool>
    void ToggleTwice(const Tool& tool, Int3 voxel) {
        for (int time = 0; time < 2; ++time) {
            const auto [allowed, alreadyExists] = tool.CheckIfAllowed(voxel);
            if (!allowed && !alreadyExists) return;
            player.PointAt({voxel + Dir::Down});
            Click(allowed ? MouseButton::Left : MouseButton::Right);
            if (tool.CheckIfAllowed(voxel).alreadyExists != allowed) state.SkipWithError("A click did nothing.");
        }
    }

private:
    static double ThreadMs() {
        timespec now;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }

    void Click(MouseButton button) {
        ++edits;
        InputFeed::Press(button);
        for (int frame = 0; frame < 16; ++frame) {
            const double start = ThreadMs();
            player.Step();
            worstMs = std::max(worstMs, ThreadMs() - start);
            if (frame == 0) InputFeed::Release(button);
        }
    }

    Player& player;
    benchmark::State& state;
    int edits = 0;
    double worstMs = 0;
};

/// Every voxel of the ground floor where a road lies or could lie. Budget: 16 ms for the worst frame.
void RoadEditsInTheCity(benchmark::State& state) {
    Player player;
    PlayScenarioFile(player, "tests/scenarios/city.scenario");
    PlayScenario(player, "tool road");
    const auto& roads = *Scene::Root().GetInChildren<RoadPlacementSystem>();
    EditTimer timer(player, state);
    for (auto _ : state)
        for (int x = 1; x < 32; ++x)
            for (int z = 1; z < 32; ++z) timer.ToggleTwice(roads, {x, 1, z});
}
BENCHMARK(RoadEditsInTheCity)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Every voxel of a 15 × 15 lattice of forest between two ponds, its gaps and the ponds included. Budget: 50 ms for
/// the worst frame.
void ForestEditsInALattice(benchmark::State& state) {
    Player player;
    PlayScenario(player, "new\ntool stone\nfill 0 0 0 18 0 14\ntool forest");
    auto& nature = *Scene::Root().GetInChildren<NaturalPropsPlacementSystem>();
    const auto forEachVoxel = [](const auto& visit) {
        for (int x = 0; x < 19; ++x)
            for (int z = 0; z < 15; ++z) visit(Int3(x, 1, z));
    };
    forEachVoxel([&](Int3 voxel) {
        const bool inLattice = voxel.x >= 2 && voxel.x <= 16;
        if (inLattice ? voxel.x % 2 == 0 || voxel.z % 2 == 0 : voxel.z == 6 || voxel.z == 7) nature.AddBlock(voxel);
    });
    player.Wait(2);
    EditTimer timer(player, state);
    for (auto _ : state) forEachVoxel([&](Int3 voxel) { timer.ToggleTwice(nature, voxel); });
}
BENCHMARK(ForestEditsInALattice)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hamletry

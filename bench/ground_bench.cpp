#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "placement/nature/natural_props_placement_system.h"
#include "placement/roads/road_placement_system.h"
#include "player/scenario.h"

namespace hamletry {
namespace {

/// Clicks on the ground, and keeps the worst frame of any click and of what follows it. Among twenty thousand frames
/// some are always interrupted, so a new record counts only as far as it can be repeated.
class EditTimer {
public:
    EditTimer(Player& player, benchmark::State& state) : player(player), state(state) {}
    ~EditTimer() {
        state.counters["worstFrameMs"] = worstMs;
        state.counters["worstUnrepeatedMs"] = worstUnrepeatedMs;
    }

    template <class Tool>
    void Measure(const Tool& tool, Int3 voxel) {
        double took = ToggleTwice(tool, voxel);
        worstUnrepeatedMs = std::max(worstUnrepeatedMs, took);
        if (took > worstMs) took = std::min(took, ToggleTwice(tool, voxel));
        worstMs = std::max(worstMs, took);
    }

private:
    /// Erases what a tool has at a voxel and paints it again, or the other way round. Returns the worst frame.
    template <class Tool>
    double ToggleTwice(const Tool& tool, Int3 voxel) {
        double worst = 0;
        for (int time = 0; time < 2; ++time) {
            const auto [allowed, alreadyExists] = tool.CheckIfAllowed(voxel);
            if (!allowed && !alreadyExists) break;
            player.PointAt({voxel + Dir::Down});
            worst = std::max(worst, Click(allowed ? MouseButton::Left : MouseButton::Right));
            if (tool.CheckIfAllowed(voxel).alreadyExists != allowed) state.SkipWithError("A click did nothing.");
        }
        return worst;
    }

    /// The worst frame of a click and the quarter second after it, in processor time.
    double Click(MouseButton button) {
        double worst = 0;
        InputFeed::Press(button);
        for (int frame = 0; frame < 16; ++frame) {
            const std::clock_t start = std::clock();
            player.Step();
            worst = std::max(worst, 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC);
            if (frame == 0) InputFeed::Release(button);
        }
        return worst;
    }

    Player& player;
    benchmark::State& state;
    double worstMs = 0, worstUnrepeatedMs = 0;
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
            for (int z = 1; z < 32; ++z) timer.Measure(roads, {x, 1, z});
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
    for (auto _ : state) forEachVoxel([&](Int3 voxel) { timer.Measure(nature, voxel); });
}
BENCHMARK(ForestEditsInALattice)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hamletry

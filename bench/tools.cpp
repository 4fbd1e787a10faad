#include "content/town/town.h"
#include "engine/scene/scene.h"
#include "groups.h"
#include "placement/nature/natural_props_placement_system.h"
#include "support/ground_edits.h"
#include "support/table.h"
#include "support/towns.h"

namespace hamletry {
namespace {

/// The tables are baked among the models, when the first town is built: all of that is an upper bound.
double CostOfFirstTown() {
    Player player;
    return MeanCost(1, [&] { Scene::Open([] { BuildTown(); }); });
}

/// Placing and removing by turns among 2,000 tiles. A random building waits for some frames, so only the busiest counts.
double CostOfDearestTileOperation() {
    Player player;
    PlayScenario(player,
                 "new\ntool stone\nfill 0 0 0 31 0 31\nfill 0 1 0 31 1 15\nfill 0 2 0 31 2 7\n"
                 "tool large1\nfill 2 1 20 9 4 27\ntool large2\nfill 12 1 20 20 3 27\nwait 3");
    Times byKind;
    for (const char* tool : {"stone", "large1", "large2", "random1", "random2"}) {
        PlayScenario(player, fmt::format("tool {}", tool));
        Times operations;
        for (int turn = 0; turn < 40; ++turn)
            operations.each.push_back(FramesOf(player, turn % 2 ? "clear 10 1 22 10 1 22" : "fill 10 1 22 10 1 22").Worst());
        byKind.each.push_back(operations.Mean());
    }
    return byKind.Worst();
}

double WorstFrameOnWideTop(const char* access) {
    Player player;
    PlayScenario(player, fmt::format("new\nfill 4 0 4 17 0 17\ntool large1\nfill 5 1 5 16 1 16\n{}\ntool large1\nwait 2", access));
    std::string edits;
    for (const char* voxel : {"10 1 10", "16 1 16", "5 1 10"})
        edits += fmt::format("clear {0} {0}\nwait 1.5\nfill {0} {0}\nwait 1.5\n", voxel);
    return FramesOf(player, edits).Worst();
}

/// Every voxel of a 15 × 15 lattice of forest between two ponds, its gaps and the ponds included.
double WorstFrameInForestLattice() {
    Player player;
    PlayScenario(player, "new\ntool stone\nfill 0 0 0 18 0 14\ntool forest");
    auto& nature = *Scene::Root().GetInChildren<NaturalPropsPlacementSystem>();
    const std::vector<Int3> ground = VoxelsOnGround({0, 0}, {18, 14});
    for (const Int3 voxel : ground) {
        const bool inLattice = voxel.x >= 2 && voxel.x <= 16;
        if (inLattice ? voxel.x % 2 == 0 || voxel.z % 2 == 0 : voxel.z == 6 || voxel.z == 7) nature.AddBlock(voxel);
    }
    player.Wait(2);
    return ToggleEachTwice(player, nature, ground).Worst();
}

}  // namespace

void MeasureTools() {
    Table::Row("baking all tables, with the models that they hold", CostOfFirstTown(), "ms", 100);
    Table::Row("one tile operation among 2,000 tiles", CostOfDearestTileOperation(), "ms", 2);
    Table::Row("worst frame of editing a 12 x 12 top", WorstFrameOnWideTop(""), "ms", 8);
    Table::Row("the same with a fence", WorstFrameOnWideTop("tool ladder\nclick 16 1 15 right"), "ms", 8);
    Table::Row("worst frame of any edit of a forest lattice between two ponds", WorstFrameInForestLattice(), "ms", 50);
}

}  // namespace hamletry

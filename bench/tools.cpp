/*
 * Measures the editing tools: baking their lookup tables, single tile operations, and the worst
 * frames of edits on a wide roof and in a forest. Each measurement builds its town in a Player of
 * its own, which ends with the function.
 */
#include "content/tiles/corner_tiles.h"
#include "engine/scene/scene.h"
#include "groups.h"
#include "placement/nature/natural_props_placement_system.h"
#include "placement/roads/road_placement_system.h"
#include "support/ground_edits.h"
#include "support/table.h"
#include "support/towns.h"

namespace hamletry {
namespace {

template <class Lookup>
double CostOfBakingAgain(const std::shared_ptr<const Lookup>& table) {
    if (!table) return 0;
    // The table is shared and const, so the solutions are calculated on a copy, made before the
    // clock starts. A system without a table adds nothing.
    Lookup copy = *table;
    return MeanCost(1, [&] { copy.CalculateSolutions(); });
}

/// Without the modelling of their pieces, which counts towards the start.
double CostOfBakingTables() {
    Player player;
    // The systems whose tables are baked below are looked up in the scene, so a town has to be
    // open first.
    player.OpenNewTown();
    double cost = 0;
    for (const CornerStyle* style : {&QuayStyle(), &TimberStyle(), &BrickStyle()})
        cost += MeanCost(1, [style] { BakeCornerTable(*style); });
    for (const auto* system : Scene::Root().GetAllInChildren<Grid3By3SlotBase>())
        cost += CostOfBakingAgain(system->lookupTable);
    for (const auto* system : Scene::Root().GetAllInChildren<VoxelGridBlockBase>())
        cost += CostOfBakingAgain(system->lookupTable);
    const auto& roads = *Scene::Root().GetInChildren<RoadPlacementSystem>();
    for (const auto& table : {roads.plazaRoadLookup, roads.privateRoadLookup, roads.ruralRoadLookup})
        cost += CostOfBakingAgain(table);
    return cost;
}

/// Placing and removing by turns among 2,000 tiles. A random building waits for some frames, so only the busiest
/// counts.
double CostOfDearestTileOperation() {
    Player player;
    PlayScenario(player,
                 "new\ntool stone\nfill 0 0 0 31 0 31\nfill 0 1 0 31 1 15\nfill 0 2 0 31 2 7\n"
                 "tool large1\nfill 2 1 20 9 4 27\ntool large2\nfill 12 1 20 20 3 27\nwait 3");
    // Holds one mean for each tool rather than frames, so Worst() at the end picks the dearest
    // tool.
    Times byKind;
    for (const char* tool : {"stone", "large1", "large2", "random1", "random2"}) {
        PlayScenario(player, fmt::format("tool {}", tool));
        Times operations;
        // Even turns fill and odd ones clear the same voxel, so each tool makes 20 of each and
        // leaves the voxel empty for the next. It lies in the gap between the two buildings, which
        // end at x = 9 and begin at x = 12.
        for (int turn = 0; turn < 40; ++turn)
            operations.each.push_back(
                FramesOf(player, turn % 2 ? "clear 10 1 22 10 1 22" : "fill 10 1 22 10 1 22").Worst());
        byKind.each.push_back(operations.Mean());
    }
    return byKind.Worst();
}

double WorstFrameOnWideTop(const char* access) {
    Player player;
    // The access lines may change the tool in hand, so large1 is chosen again after them, for the
    // edits that follow.
    PlayScenario(
        player,
        fmt::format("new\nfill 4 0 4 17 0 17\ntool large1\nfill 5 1 5 16 1 16\n{}\ntool large1\nwait 2", access));
    std::string edits;
    // One voxel inside the top, one at its corner and one on its edge. Each is filled again after
    // it is cleared, so every repeat starts from the same top and its frames can be compared one
    // by one.
    for (const char* voxel : {"10 1 10", "16 1 16", "5 1 10"})
        edits += fmt::format("clear {0} {0}\nwait 1.5\nfill {0} {0}\nwait 1.5\n", voxel);
    return QuickestOf(3, [&] { return FramesOf(player, edits); }).Worst();
}

/// Every voxel of a 15 × 15 lattice of forest between two ponds, its gaps and the ponds included.
double WorstFrameInForestLattice() {
    Player player;
    PlayScenario(player, "new\ntool stone\nfill 0 0 0 18 0 14\ntool forest");
    // WorstFrameOfToggling asks this system what is allowed but clicks with the tool in hand, so
    // it has to be the system of the forest tool chosen above.
    auto& nature = *Scene::Root().GetInChildren<NaturalPropsPlacementSystem>();
    const std::vector<Int3> ground = VoxelsOnGround({0, 0}, {18, 14});
    for (const Int3 voxel : ground) {
        const bool inLattice = voxel.x >= 2 && voxel.x <= 16;
        // Inside the lattice only voxels with both x and z odd stay empty: (3, 5) is a gap, (3, 4)
        // is not. That leaves 7 × 7 = 49 gaps among 225 voxels. Outside it, x = 0, 1 and 17, 18
        // get a 2 × 2 group on either side.
        if (inLattice ? voxel.x % 2 == 0 || voxel.z % 2 == 0 : voxel.z == 6 || voxel.z == 7) nature.AddBlock(voxel);
    }
    player.Wait(2);
    return WorstFrameOfToggling(player, nature, ground);
}

}  // namespace

void MeasureTools() {
    Table::Row("baking all tables", CostOfBakingTables(), "ms", 100);
    Table::Row("one tile operation among 2,000 tiles", CostOfDearestTileOperation(), "ms", 2);
    Table::Row("worst frame of editing a 12 x 12 top", WorstFrameOnWideTop(""), "ms", 8);
    Table::Row("the same with a fence", WorstFrameOnWideTop("tool ladder\nclick 16 1 15 right"), "ms", 8);
    Table::Row("worst frame of any edit of a forest lattice between two ponds", WorstFrameInForestLattice(), "ms", 50);
}

}  // namespace hamletry

/*
 * Builds the two predicates and the length limit that make up a `PathRules`, and lists paths by a
 * recursive search over them. The small and large grids differ only in the predicates, so both
 * share one search. Every level of the recursion works on the same `currentPath`, and a finished
 * path is copied out of it.
 */
#include "world/grids/utilities.h"

#include "world/grids/grid_3by3.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {
namespace {

// The closure owns its list, so the rules may outlive the caller's. The bounds test is needed
// because `VoxelGrid3By3::GetData` reports the empty type outside the grid: a list that accepts it
// would let paths leave the grid.
template <class Grid, class Kinds>
std::function<bool(Int3)> HoldsOneOf(Kinds kinds) {
    return [kinds = std::move(kinds)](Int3 cell) {
        return Grid::InBounds(cell) && AnyAccepts(kinds, Grid::GetData(cell));
    };
}

}  // namespace

PathRules Utilities::Rules_SmallGrid(SlotKinds possibleEndPoints, SlotKinds traversableBlocks, int maxLength) {
    return {HoldsOneOf<Grid3By3>(std::move(possibleEndPoints)), HoldsOneOf<Grid3By3>(std::move(traversableBlocks)),
            maxLength};
}

PathRules Utilities::Rules_LargeGrid(BlockTypes possibleEndPoints, BlockTypes traversableBlocks, int maxLength) {
    return {HoldsOneOf<VoxelGrid3By3>(std::move(possibleEndPoints)),
            HoldsOneOf<VoxelGrid3By3>(std::move(traversableBlocks)), maxLength};
}

std::vector<Utilities::Path> Utilities::FindAllPaths_SmallGrid(Int3 startPoint, const SlotKinds& possibleEndPoints,
                                                               const SlotKinds& traversableBlocks, int maxLength) {
    return FindAllPaths(startPoint, Rules_SmallGrid(possibleEndPoints, traversableBlocks, maxLength));
}

std::vector<Utilities::Path> Utilities::FindAllPaths_LargeGrid(Int3 startPoint, const BlockTypes& possibleEndPoints,
                                                               const BlockTypes& traversableBlocks, int maxLength) {
    return FindAllPaths(startPoint, Rules_LargeGrid(possibleEndPoints, traversableBlocks, maxLength));
}

std::vector<Utilities::Path> Utilities::FindAllPaths(Int3 startPoint, const PathRules& rules) {
    std::vector<Path> paths;
    Path currentPath;
    TraversePath(startPoint, rules, currentPath, paths);
    return paths;
}

void Utilities::TraversePath(Int3 cell, const PathRules& rules, Path& currentPath, std::vector<Path>& paths) {
    // Tested before the cell is added, so the limit counts steps, not cells: with a `maxLength` of
    // 2 a path holds up to 3 cells, the start included. A negative limit yields no paths.
    if (std::ssize(currentPath) > rules.maxLength) return;
    currentPath.push_back(cell);
    if (rules.isEndPoint(cell)) {
        paths.push_back(currentPath);
    } else {
        for (const Int3 direction : neighbours) {
            const Int3 next = cell + direction;
            // The count keeps a path from crossing itself. It is a linear search, so each step
            // costs more as the path grows.
            if (rules.isTraversable(next) && std::ranges::count(currentPath, next) == 0)
                TraversePath(next, rules, currentPath, paths);
            else if (rules.isEndPoint(next))
                paths.push_back(currentPath);
        }
    }
    // Undoes this call's own push, so the caller goes on to its next direction with the path as it
    // was.
    currentPath.pop_back();
}

}  // namespace hamletry

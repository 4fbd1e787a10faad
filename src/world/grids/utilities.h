#pragma once

#include <array>
#include <vector>

#include "world/grids/path_rules.h"
#include "world/grids/slot_data.h"
#include "world/grids/voxel_grid_slot_type_so.h"

namespace hamletry {

/// Lists every simple, level path from a cell to cells of given kinds. The number of paths grows exponentially with
/// their length wherever ways branch; `PathSurvey` tells which cells they cover without that cost.
///
/// An end point that is traversable ends a path and belongs to it. One that is not is left out: the path stops beside
/// it, once for each such neighbour. The start need not be traversable.
class Utilities {
public:
    using Path = std::vector<Int3>;

    static inline const std::array<Int3, 4> neighbours{Dir::Forward, Dir::Back, Dir::Right, Dir::Left};

    /// Depth first, in the order of `neighbours`.
    static std::vector<Path> FindAllPaths(Int3 startPoint, const PathRules& rules);
    static std::vector<Path> FindAllPaths_SmallGrid(Int3 startPoint, const SlotKinds& possibleEndPoints,
                                                    const SlotKinds& traversableBlocks, int maxLength);
    static std::vector<Path> FindAllPaths_LargeGrid(Int3 startPoint, const BlockTypes& possibleEndPoints,
                                                    const BlockTypes& traversableBlocks, int maxLength);

    static PathRules Rules_SmallGrid(SlotKinds possibleEndPoints, SlotKinds traversableBlocks, int maxLength);
    static PathRules Rules_LargeGrid(BlockTypes possibleEndPoints, BlockTypes traversableBlocks, int maxLength);

private:
    static void TraversePath(Int3 cell, const PathRules& rules, Path& currentPath, std::vector<Path>& paths);
};

}  // namespace hamletry

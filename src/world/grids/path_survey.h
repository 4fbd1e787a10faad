#pragma once

#include <array>
#include <vector>

#include "world/grids/path_rules.h"

namespace hamletry {

/// Tells which cells lie on the paths that `Utilities::FindAllPaths` would list, without listing them: a lattice of
/// streets has billions. The grid is read once, by the constructor.
class PathSurvey {
public:
    PathSurvey(Int3 start, const PathRules& rules);

    bool FoundAnyPath() const { return startAloneIsPath || !ends.empty(); }
    /// True when the start is an end point, or lies beside one that cannot be entered.
    bool StartAloneIsPath() const { return startAloneIsPath; }
    /// The last cells of the paths of two or more cells, nearest first.
    std::vector<Int3> LastCells() const;
    /// The cells of the paths of two or more cells, nearest first.
    std::vector<Int3> CellsOnPaths() const;

private:
    static constexpr int None = -1;

    /// A cell within reach of the start, which is node 0.
    struct Node {
        Int3 cell;
        int steps = 0;
        bool terminal = false;  ///< An end point: paths stop here.
        std::array<int, 4> neighbours{None, None, None, None};
    };
    class Explorer;
    class DisjointRoutes;

    int maxLength;
    bool startAloneIsPath = false;
    std::vector<Node> nodes;
    std::vector<int> ends;
};

}  // namespace hamletry

/*
 * Decides whether the start cell joins the cells that a path survey found; its landmarks are
 * counted once, at construction.
 */
#include "placement/runs.h"

#include "world/grids/utilities.h"

namespace hamletry {

Runs::Runs(Int3 start, const PathRules& rules, const std::function<bool(Int3)>& isLandmark)
    : start(start),
      survey(start, rules),
      squeezed(std::ranges::count_if(Utilities::neighbours, [&](Int3 side) { return isLandmark(start + side); }) >= 2) {
}

std::vector<Int3> Runs::WithStartIf(bool wanted, std::vector<Int3> cells) const {
    // The survey may already list the start first; testing the front keeps it from appearing
    // twice.
    if (wanted && survey.StartAloneIsPath() && (cells.empty() || cells.front() != start))
        cells.insert(cells.begin(), start);
    return cells;
}

}  // namespace hamletry

#pragma once

#include "world/grids/path_survey.h"

namespace hamletry {

/// The runs of road or forest that lead from a cell to a landmark (a plaza, a door, a pond), for marking them as
/// private road or river and for taking the mark away. A run of the start alone is marked only when it is squeezed
/// between two landmarks, and unmarked only when it is not.
class Runs {
public:
    /// How far a search goes unless the designer sets its length.
    static constexpr int FixedLimit = 50;

    Runs(Int3 start, const PathRules& rules, const std::function<bool(Int3)>& isLandmark);

    bool FoundAny() const { return survey.FoundAnyPath(); }
    /// Where the runs that would be marked end.
    std::vector<Int3> LastCells() const { return WithStartIf(squeezed, survey.LastCells()); }
    std::vector<Int3> CellsToMark() const { return WithStartIf(squeezed, survey.CellsOnPaths()); }
    std::vector<Int3> CellsToUnmark() const { return WithStartIf(!squeezed, survey.CellsOnPaths()); }

private:
    std::vector<Int3> WithStartIf(bool wanted, std::vector<Int3> cells) const;

    Int3 start;
    PathSurvey survey;
    bool squeezed;
};

}  // namespace hamletry

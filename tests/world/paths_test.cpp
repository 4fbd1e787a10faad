/*
 * Tests the search for paths across cells, first on small maps drawn as text and then on a town's
 * two grids. RulesOf turns a map into the PathRules that both FindAllPaths and PathSurvey take, so
 * the full listing can serve as the reference for the survey.
 */
#include <unordered_set>

#include <fmt/ranges.h>

#include "content/town/block_types.h"
#include "engine/core/random.h"
#include "support/town_test.h"
#include "world/grids/grid_3by3.h"
#include "world/grids/path_survey.h"
#include "world/grids/utilities.h"

namespace hamletry {
namespace {

using Path = Utilities::Path;
using Cells = std::unordered_set<Int3>;

/// Rows by z: 'o' is traversable, 'E' an end point, and 'B' both.
PathRules RulesOf(const std::vector<std::string>& rows, int maxLength) {
    // Both lambdas copy the rows, because the rules are used after the argument is gone. The
    // bounds are checked before the letter is read, so a cell off the map is neither an end point
    // nor traversable.
    const auto holds = [rows](std::string_view letters) {
        return [=](Int3 at) {
            return at.z >= 0 && at.z < std::ssize(rows) && at.x >= 0 && at.x < std::ssize(rows[at.z]) &&
                   letters.find(rows[at.z][at.x]) != std::string_view::npos;
        };
    };
    return {holds("EB"), holds("oB"), maxLength};
}

TEST(Paths, AreListedDepthFirst) {
    // From a, c lies forward and b to the right, which fixes the order expected when both ways
    // lead to the goal.
    const Int3 a(0, 0, 0), b(1, 0, 0), c(0, 0, 1), d(1, 0, 1);
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int maxLength;
        std::vector<Path> paths;
    } cases[] = {
        {"an end point that cannot be entered is left out", {".oE"}, 10, {{a, b}}},
        {"one that can ends the path", {".BB"}, 10, {{a, b}}},
        {"the start is an end point", {"EoE"}, 10, {{a}}},
        {"once for each end point beside it", {".E", "E."}, 0, {{a}, {a}}},
        {"too long", {".oE"}, 0, {}},
        {"both ways round, forward first", {"oo", "ooE"}, 10, {{a, c, d}, {a, b, d}}},
        {"nothing to reach", {"oo", "oo"}, 10, {}},
    };
    for (const auto& [name, rows, maxLength, paths] : cases)
        EXPECT_EQ(Utilities::FindAllPaths(a, RulesOf(rows, maxLength)), paths) << name;
}

TEST(Paths, AreSurveyedExactlyAsTheyWouldBeListed) {
    // The fixed seed repeats the same maps on every run, so a failing one can be reproduced.
    RandomStream random(7);
    for (int round = 0; round < 6000; ++round) {
        const std::string letters =
            random.Pick(std::array{"oooooooooo....E", "ooooooooo...B", "oooooooooooooo......EB"});
        std::vector<std::string> rows(random.Range(2, 8), std::string(random.Range(2, 8), '.'));
        for (std::string& row : rows) std::ranges::generate(row, [&] { return random.Pick(letters); });
        const PathRules rules = RulesOf(rows, random.Range(0, 15));
        // The start may lie off the map, for instance at x -1.
        const Int3 start(random.Range(-1, 6), 0, random.Range(0, 6));

        Cells covered, last;
        bool startAlone = false;
        for (const Path& path : Utilities::FindAllPaths(start, rules)) {
            startAlone |= path.size() == 1;
            // A path of the start alone is tracked by its own flag and adds nothing to the sets,
            // so the survey must not report its cell as covered.
            if (path.size() == 1) continue;
            covered.insert(path.begin(), path.end());
            last.insert(path.back());
        }
        const PathSurvey survey(start, rules);
        SCOPED_TRACE(fmt::format("{} from {} in {} steps", fmt::join(rows, "/"), start, rules.maxLength));
        ASSERT_EQ(survey.StartAloneIsPath(), startAlone);
        ASSERT_THAT(survey.LastCells(), testing::UnorderedElementsAreArray(last));
        ASSERT_THAT(survey.CellsOnPaths(), testing::UnorderedElementsAreArray(covered));
    }
}

class GridPaths : public TownTest {};

TEST_F(GridPaths, FollowTheKindsOfEitherGrid) {
    // In the large grid, the voxels forward of x 0 and x 1 are empty, giving one path each; x 2 is
    // two steps away, beyond the limit of 1.
    Play("tool stone\nfill 0 0 0 2 0 0\nfill 2 1 0 2 1 0\ntool road\nclick 0 0 0 up\nclick 1 0 0 up");
    Grid3By3::AddData({5, 3, 1}, SlotData::Road_Private);
    EXPECT_THAT(Utilities::FindAllPaths_SmallGrid({3, 3, 1}, {SlotData::AnyDecoration}, {SlotData::AnyRoad}, 10),
                testing::ElementsAre(Path{{3, 3, 1}, {4, 3, 1}, {5, 3, 1}}));
    // What lies outside the grid is not an empty voxel.
    EXPECT_THAT(Utilities::FindAllPaths_LargeGrid({0, 0, 0}, {Blocks::Empty}, {Blocks::Stone}, 1),
                testing::ElementsAre(Path{{0, 0, 0}}, Path{{0, 0, 0}, {1, 0, 0}}));
}

}  // namespace
}  // namespace hamletry

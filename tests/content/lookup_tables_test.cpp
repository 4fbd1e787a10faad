#include <bit>
#include <ranges>

#include <fmt/ranges.h>

#include "content/town/block_types.h"
#include "placement/roads/road_placement_system.h"
#include "support/town_queries.h"
#include "support/town_test.h"
#include "world/placement/grid_3by3_slot_base.h"
#include "world/placement/voxel_grid_block_base.h"
#include "world/tiles/marching_cubes_generator.h"

namespace hamletry {
namespace {

/// The values that one entry of a row accepts, as bits over everything that a cell can hold.
using Accepted = std::uint64_t;
using Box = Neighbourhood<Accepted>;

bool Meets(const Box& a, const Box& b) {
    for (int c = 0; c < 27; ++c)
        if (!(a[c] & b[c])) return false;
    return true;
}

bool Covers(const Box& outer, const Box& inner) {
    for (int c = 0; c < 27; ++c)
        if (inner[c] & ~outer[c]) return false;
    return true;
}

/// Neighbourhoods in `box` that none of `earlier` accepts: the box is cut round each earlier row in turn, and the
/// parts outside it are searched against the rows after it. Null when the earlier rows take all of it.
std::optional<Box> Uncovered(Box box, std::span<const Box> earlier) {
    const auto meeting = std::ranges::find_if(earlier, [&](const Box& row) { return Meets(row, box); });
    if (meeting == earlier.end()) return box;
    if (std::any_of(meeting, earlier.end(), [&](const Box& row) { return Covers(row, box); })) return std::nullopt;
    const Box& other = *meeting;
    const auto later = earlier.subspan(meeting - earlier.begin() + 1);
    for (int c = 0; c < 27; ++c) {
        Box outside = box;
        outside[c] &= ~other[c];
        if (!outside[c]) continue;
        if (auto found = Uncovered(outside, later)) return found;
        box[c] &= other[c];
    }
    return std::nullopt;
}

std::string Where(int corner) {
    static const char* const columns[] = {"centre",        "forward",      "back",       "right",    "left",
                                          "forward-right", "forward-left", "back-right", "back-left"};
    static const char* const levels[] = {"below", "level", "above"};
    return fmt::format("{} {}", columns[corner / 3], levels[corner % 3]);
}

std::string Name(SlotData kind) { return NameOf(kind); }
std::string Name(BlockType type) { return type->name; }

/// One table, row by row: a neighbourhood that each row wins, or why there is none.
template <class Value>
class TableCheck {
public:
    using Table = NeighbourhoodTable<Value>;

    TableCheck(const Table& table, std::vector<Value> values) : table(table), values(std::move(values)) {
        EXPECT_LE(this->values.size(), 64u);
        for (const auto& row : table.possibleSolutionsList) boxes.push_back(BoxOf(row.configuration));
    }

    /// One line for each row that no neighbourhood chooses.
    std::vector<std::string> Unreachable() const {
        std::vector<std::string> lines;
        for (size_t row = 0; row < boxes.size(); ++row)
            if (const std::string why = WhyNot(row); !why.empty())
                lines.push_back(fmt::format("  row {} ({}): {}", row, Describe(row), why));
        return lines;
    }

private:
    Box BoxOf(const NeighbourPattern<Value>& pattern) const {
        Box box{};
        for (int c = 0; c < 27; ++c)
            for (size_t v = 0; v < values.size(); ++v)
                if (pattern[c]->Compare(values[v])) box[c] |= Accepted{1} << v;
        return box;
    }

    std::string Describe(size_t row) const {
        const auto& solution = table.possibleSolutionsList[row];
        return fmt::format("\"{}\" turned {}{}", solution.graphicalPiece.Name(), solution.turns,
                           solution.mirrored ? ", mirrored" : "");
    }

    /// Empty when the row wins somewhere, or merely repeats an earlier orientation of its own piece.
    std::string WhyNot(size_t row) const {
        const Box& box = boxes[row];
        for (int c = 0; c < 27; ++c)
            if (!box[c]) return fmt::format("accepts nothing at {}", Where(c));

        std::vector<Box> earlier;
        std::vector<size_t> earlierRows;
        for (size_t e = 0; e < row; ++e) {
            if (!Meets(boxes[e], box)) continue;
            if (Covers(boxes[e], box)) {
                if (Covers(box, boxes[e]) && SamePiece(e, row)) return {};
                return fmt::format("row {} ({}) takes every neighbourhood that it accepts", e, Describe(e));
            }
            earlierRows.push_back(e);
            earlier.push_back(boxes[e]);
        }
        const std::optional<Box> found = Uncovered(box, earlier);
        if (!found) {
            constexpr size_t shown = 12;
            std::vector<std::string> names;
            for (size_t e : earlierRows | std::views::take(shown)) names.push_back(std::to_string(e));
            if (earlierRows.size() > shown) names.push_back(fmt::format("{} more", earlierRows.size() - shown));
            return fmt::format("rows {} take every neighbourhood that it accepts between them", fmt::join(names, ", "));
        }
        // The game's own matching must agree.
        Neighbourhood<Value> sample;
        for (int c = 0; c < 27; ++c) sample[c] = values[std::countr_zero((*found)[c])];
        const auto* chosen = Table::GetSolutionFromConfiguration(sample, &table);
        if (chosen == &table.possibleSolutionsList[row]) return {};
        std::vector<std::string> names;
        for (const Value value : sample) names.push_back(Name(value));
        return fmt::format("the game chooses {} for the neighbourhood found for it: {}",
                           chosen ? Describe(chosen - table.possibleSolutionsList.data()) : "nothing",
                           fmt::join(names, " "));
    }

    bool SamePiece(size_t a, size_t b) const {
        return table.possibleSolutionsList[a].graphicalPiece == table.possibleSolutionsList[b].graphicalPiece;
    }

    const Table& table;
    std::vector<Value> values;
    std::vector<Box> boxes;
};

/// The eight-corner tables are not searched row by row: each of their elements must draw some case.
std::vector<std::string> UnusedElements(const LookUpTable& table) {
    std::set<const LookUpElement*> used;
    for (const MarchingCubeCase& corners : table.table)
        for (const ArrayElementTransformed& way : corners.solutions)
            for (const ElementTransformed& element : way.templatesToSpawn) used.insert(element.element);
    std::vector<std::string> lines;
    for (const LookUpElement& element : table.lookUpElementsSource)
        if (!used.contains(&element))
            lines.push_back(fmt::format("  element \"{}\" ({}) draws no case", element.templates.at(0).Name(),
                                        element.configuration));
    return lines;
}

std::string Report(const std::string& name, size_t count, const char* what, const std::vector<std::string>& lines) {
    return fmt::format("{}: {} of {} {} are never drawn\n{}\n", name, lines.size(), count, what,
                       fmt::join(lines, "\n"));
}

/// Every table of a kind that the town's systems read, once, under the name of the first system that reads it.
template <class Table>
class Found {
public:
    void Add(const std::string& owner, const std::shared_ptr<const Table>& table) {
        if (table && seen.insert(table.get()).second) tables.emplace_back(owner, table.get());
    }
    const std::vector<std::pair<std::string, const Table*>>& All() const { return tables; }

private:
    std::set<const Table*> seen;
    std::vector<std::pair<std::string, const Table*>> tables;
};

/// The first row that accepts a neighbourhood wins it, so a row that comes after rows which accept all it accepts is
/// never drawn. A row that repeats an earlier turn of its own piece, as a symmetric piece does, counts as drawn.
using LookupTables = TownTest;

TEST_F(LookupTables, GiveEveryRowANeighbourhoodThatItWins) {
    Found<Grid3By3LookupTable> slotTables;
    Found<VoxelGridLookupTableSO> blockTables;
    Found<LookUpTable> cornerTables;
    for (auto* system : Scene::Root().GetAllInChildren<Grid3By3SlotBase>())
        slotTables.Add(system->Owner().name, system->lookupTable);
    for (auto* roads : Scene::Root().GetAllInChildren<RoadPlacementSystem>()) {
        slotTables.Add(roads->Owner().name + ", plaza", roads->plazaRoadLookup);
        slotTables.Add(roads->Owner().name + ", private", roads->privateRoadLookup);
        slotTables.Add(roads->Owner().name + ", rural", roads->ruralRoadLookup);
    }
    for (auto* system : Scene::Root().GetAllInChildren<VoxelGridBlockBase>())
        blockTables.Add(system->Owner().name, system->lookupTable);
    for (auto* generator : Scene::Root().GetAllInChildren<MarchingCubesGenerator>())
        cornerTables.Add(generator->Owner().name + ", corners", generator->marchingCubeLookupTable);

    std::vector<std::string> names;
    std::string failures;
    const auto check = [&](const std::string& name, size_t count, const char* what,
                           const std::vector<std::string>& lines) {
        names.push_back(name);
        if (!lines.empty()) failures += Report(name, count, what, lines);
    };
    for (const auto& [name, table] : slotTables.All())
        check(name, table->possibleSolutionsList.size(), "rows",
              TableCheck<SlotData>(*table, AllSlotKinds()).Unreachable());
    // Empty first, so that what a row leaves open is filled with nothing where it can be.
    BlockTypes blocks = Blocks::All();
    std::erase(blocks, Blocks::Empty);
    blocks.insert(blocks.begin(), Blocks::Empty);
    for (const auto& [name, table] : blockTables.All())
        check(name, table->possibleSolutionsList.size(), "rows", TableCheck<BlockType>(*table, blocks).Unreachable());
    for (const auto& [name, table] : cornerTables.All())
        check(name, table->lookUpElementsSource.size(), "elements", UnusedElements(*table));

    EXPECT_THAT(names, testing::IsSupersetOf({"Ladders", "Roads, plaza", "Roads, private", "Roads, rural", "Stairs",
                                              "Quays columns", "Timber halls columns", "Brick halls columns",
                                              "Balconies", "Bridges", "Fences", "Natural props", "Terracotta roofs",
                                              "Slate roofs", "Town house roofs", "Spires", "Quays, corners",
                                              "Timber halls, corners", "Brick halls, corners"}));
    EXPECT_TRUE(failures.empty()) << failures;
}

}  // namespace
}  // namespace hamletry

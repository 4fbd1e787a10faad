/*
 * Bakes lookup tables anew and resets designed patterns in the open scene. A bake makes a fresh
 * table, works out its solutions and then swaps the owner's pointer, so whoever else holds the old
 * table still sees it unchanged. A reset takes the nearest piece of one kind from the inspection,
 * overwrites its default data and then calls the piece's own reset. Where nothing of that kind is
 * found, it returns without a word.
 */
#include "devtools/designer_tools.h"

#include "content/town/block_types.h"
#include "engine/core/log.h"
#include "placement/props/small_prop_graphical_piece.h"
#include "placement/roads/road_placement_system.h"
#include "world/lookup/graphical_piece.h"
#include "world/placement/voxel_grid_block_base.h"
#include "world/tiles/marching_cubes_generator.h"

namespace hamletry {
namespace {

/// Tables are shared between scenes, so a copy is baked. Returns its rows.
template <class Table>
std::size_t Bake(std::shared_ptr<const Table>& table, const Component& system) {
    // A system without a table adds no rows and logs nothing.
    if (!table) return 0;
    auto baked = std::make_shared<Table>(*table);
    // This must come before the assignment below: from then on the copy is reached through a
    // pointer to const.
    baked->CalculateSolutions();
    table = baked;
    Log::Info("{}: {} pieces, {} rows", system.Owner().name, table->pieces.size(), table->possibleSolutionsList.size());
    return table->possibleSolutionsList.size();
}

/// Returns how many cases can be drawn.
std::size_t Bake(MarchingCubesGenerator& generator) {
    // Only the source elements are carried over, and the cases are worked out again from them. The
    // generator must already have a table.
    auto baked = std::make_shared<LookUpTable>(generator.marchingCubeLookupTable->lookUpElementsSource);
    baked->CalculateSolutions();
    generator.marchingCubeLookupTable = baked;
    std::size_t drawn = 0;
    for (const MarchingCubeCase& entry : baked->table) {
        // A case without solutions is named and left out of the count: of 3 cases with one empty,
        // the result is 2.
        if (entry.solutions.empty())
            Log::Warning("{}: nothing draws {}", generator.Owner().name, entry.neighbours);
        else
            ++drawn;
    }
    return drawn;
}

template <class Value>
void ResetNearestPiece(const Inspection& inspection, Value anything) {
    auto* piece = inspection.Nearest<GraphicalPiece<Value>>();
    if (!piece) return;
    piece->slotsInfo.defaultData = NeighbourInfo<Value>::Of({anything});
    piece->ResetTODefault();
    Log::Info("Reset the pattern of \"{}\".", piece->Owner().name);
}

}  // namespace

void BakeTables() {
    const Object& scene = Scene::Root();
    std::size_t rows = 0, cases = 0;
    // Two systems that share a table each end up with a copy of their own, and its rows count
    // twice in the sum.
    for (auto* system : scene.GetAllInChildren<Grid3By3SlotBase>()) rows += Bake(system->lookupTable, *system);
    for (auto* system : scene.GetAllInChildren<VoxelGridBlockBase>()) rows += Bake(system->lookupTable, *system);
    for (auto* roads : scene.GetAllInChildren<RoadPlacementSystem>())
        for (auto* table : {&roads->plazaRoadLookup, &roads->privateRoadLookup, &roads->ruralRoadLookup})
            rows += Bake(*table, *roads);
    for (auto* generator : scene.GetAllInChildren<MarchingCubesGenerator>()) cases += Bake(*generator);
    Log::Info("Baked {} rows and {} corner cases.", rows, cases);
}

void GroupModelFiles(const std::filesystem::path& folder) {
    // A throwaway table without elements, here just for its folder search.
    LookUpTable table(std::vector<LookUpElement>{});
    table.FolderPath = folder;
    const auto groups = table.GetFolderElements(table.FolderPath);
    for (const auto& [key, files] : groups)
        for (const auto& file : files) Log::Info("{}: {}", key, file.string());
    Log::Info("Groups of model files in {}: {}", folder.string(), groups.size());
}

void ResetInspectedPatterns(const Inspection& inspection) {
    ResetNearestPiece(inspection, SlotData::Ignore);
    ResetNearestPiece(inspection, Blocks::Ignore);
}

void ResetInspectedFootprints(const Inspection& inspection) {
    auto* prop = inspection.Nearest<SmallPropGraphicalPiece>();
    if (!prop) return;
    // All three heights are cleared before the single reset that follows.
    for (auto* footprint : {&prop->slotsInfoHeight1, &prop->slotsInfoHeight2, &prop->slotsInfoHeight3})
        footprint->defaultData = NeighbourInfo<SlotData>::Of({SlotData::Ignore});
    prop->ResetTODefault();
    Log::Info("Reset the footprints of \"{}\".", prop->Owner().name);
}

}  // namespace hamletry

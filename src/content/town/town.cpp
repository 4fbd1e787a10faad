/*
 * Assembles the town under one root object. `BuildGrids` makes the editor, both grids and the tile
 * system, and then each `Add` function extends the town through `AddGenerator` and `AddSystem`.
 * The overloads of `Enlist` sort every new system into the lists for its kind.
 */
#include "content/town/town.h"

#include "content/columns/columns.h"
#include "content/fences/fences.h"
#include "content/links/links.h"
#include "content/nature/nature.h"
#include "content/people/people.h"
#include "content/props/prop_catalogue.h"
#include "content/roads/roads.h"
#include "content/roofs/roofs.h"
#include "content/tiles/tiles.h"
#include "content/town/block_types.h"
#include "content/town/face_marker.h"
#include "content/town/pieces.h"
#include "content/town/town_size.h"
#include "content/vegetation/vegetation.h"
#include "content/walls/walls.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {
namespace {

Town BuildGrids() {
    Object& root = Object::Create("Town");
    auto& editor = root.Add<LevelEditorComponent>();
    editor.voxelGrid = std::make_shared<VoxelGrid>(TownVoxels);
    editor.tileSize = Vec3(VoxelWidth);
    editor.voxelGridLayer = Layers::Named("picking");
    editor.mouseFaceHighlighter = BuildFaceMarker(root);

    auto& largeGrid = root.Add<VoxelGrid3By3>();
    largeGrid.allBlockTypesList = Blocks::Saved();
    largeGrid.emptySlotType = Blocks::Empty;
    // Braces evaluate from left to right, so the small grid is added before the tile system.
    // `Town` holds references, so copies of it still share these objects.
    return {root, editor, root.Add<Grid3By3>(), root.Add<TilePlacementSystem>()};
}

}  // namespace

// The overload is chosen by the system's type at compile time. One that matches none of these
// three falls to the empty `Component` overload and enters no list.
void Town::Enlist(Grid3By3PlacementBaseMain& system) { subGrid.allSmallGridPlacementSystemsList.emplace_back(system); }

void Town::Enlist(Grid3By3SlotBase& system) {
    system.errorPieceObj = SlotErrorPiece();
    subGrid.allSmallGridPlacementSystemsList.emplace_back(system);
    // Unlike plain placement systems, these are also entered with the tile system.
    tiles.smallGridSystemsToUpdate.emplace_back(system);
}

void Town::Enlist(VoxelGridBlockBase& system) {
    system.errorPieceObj = BlockErrorPiece();
    system.ignoreSlotType = Blocks::Ignore;
    subGrid.allLargeGrid3PlacementSytemsList.emplace_back(system);
}

Town BuildTown() {
    Town town = BuildGrids();
    AddTiles(town);

    AddWalls(town);

    // A reaction reaches only the systems that come later.
    AddLadders(town);

    AddRoads(town);

    AddStairs(town);

    AddColumns(town);

    AddBalconies(town);

    AddBridges(town);

    AddSmallProps(town);

    AddFences(town);

    AddVegetation(town);

    AddNaturalProps(town);

    // By the rule above, reactions from the walls can reach what is added here, but not the other
    // way round.
    AddRoofs(town);

    AddPeople(town);

    return town;
}

}  // namespace hamletry

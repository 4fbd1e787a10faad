/*
 * Keeps shafts of column slots under the raised tiles of one generator, in step with the tiles and
 * with whatever else takes or leaves a slot. Tile hooks work in voxels: they choose corners at a
 * tile and copy them down through the open voxels beneath. The slot hook mends single gaps and
 * queues redraws. Ownership lies in a map shared by the column systems, while each system has its
 * own set of voxels it has filled, and both must change together with the grid.
 */
#include "addons/columns/column_addon_system.h"

#include "world/tiles/tile_placement_system.h"

namespace hamletry {

using enum SlotData;

namespace {

constexpr std::array CornerLines{Corners::forwardRightIndices, Corners::forwardLeftIndices, Corners::backRightIndices,
                                 Corners::backLeftIndices};

/// From the top down, as far as the next tile or the ground.
std::vector<Int3> VoxelsBelow(Int3 voxel) {
    // The voxel itself and the tile that ends the shaft are both left out: from y = 3 with a tile
    // at y = 0 the result is 2, 1. A voxel at y = 0 gives an empty list.
    std::vector<Int3> below;
    for (--voxel.y; voxel.y >= 0 && !TilePlacementSystem::TileExists(voxel); --voxel.y) below.push_back(voxel);
    return below;
}

void QueueIfColumn(Int3 slot) {
    if (Grid3By3::Holds(slot, Column)) Grid3By3::AddGraphicsUpdateInfoToDictionary(slot);
}

/// A change may turn the shaft above or below it into a base or a capital.
void UpdateColumns(Int3 slot) {
    for (const int level : {-1, 0, 1}) QueueIfColumn(slot + level * Dir::Up);
}

}  // namespace

void ColumnAddonSystem::TilePlacementSystem_OnTilePlaced(Int3 voxel, TileType type) {
    // The new tile needs the whole voxel, so columns go whoever owns them. The calls below touch
    // only this system's own.
    RemoveColumnGroup(voxel, true);
    // A foreign tile cuts the shaft that came from above, so this system's columns beneath it have
    // lost their support.
    if (type != tileGenerator->tileType) return RemoveColumnsDownward(voxel);
    UpdateColumnsDownward(voxel);
    // The new tile closes one side of each matching neighbour, which can cost that neighbour two
    // of its corners.
    UpdateColumnsBeside(voxel);
}

void ColumnAddonSystem::TilePlacementSystem_OnTileRemoved(Int3 voxel, TileType type) {
    if (type == tileGenerator->tileType) {
        // Must come before the regrowth from above, which fills these same voxels again when a
        // shaft now passes through.
        RemoveColumnsDownward(voxel);
        UpdateColumnsBeside(voxel);
    }
    // Runs for a tile of whatever type, since a shaft that ended on it can now reach further down.
    UpdateColumnsDownward(voxel + Dir::Up);
}

void ColumnAddonSystem::OnGrid3By3SlotDataChanged(Int3 slot, SlotData oldData, SlotData) {
    // The grid is asked, not the event, because another system may already have filled the slot
    // again.
    if ((oldData == Road_Plaza || oldData == Stairs) && Grid3By3::Holds(slot, Empty)) RegrowInto(slot);
    for (const Int3 side : LevelEditorComponent::Neighbours) QueueIfColumn(slot + side);
    UpdateColumns(slot);
}

// Whichever system hears of the gap first mends it, so the slot goes to the owner of the rest of the column.
void ColumnAddonSystem::RegrowInto(Int3 slot) const {
    // Picks a partner slot within the same voxel: y = 5 is a top slot (5 % 3 = 2) and looks down
    // to 4, while y = 3 and y = 4 look up.
    const Int3 rest = slot + (slot.y % 3 == 2 ? Dir::Down : Dir::Up);
    const auto owner = placedColumnsDict.find(rest);
    if (!Grid3By3::Holds(rest, Column) || owner == placedColumnsDict.end()) return;
    // Records the type of the column's owner, which need not be the system that is running this.
    placedColumnsDict.insert_or_assign(slot, TileType(owner->second));
    FillSlot(slot, Column);
}

void ColumnAddonSystem::UpdateGraphics(Int3 slot) {
    Redraw(slot, Grid3By3::Holds(slot, Column) && IsMine(slot), *graphicsEffects);
}

bool ColumnAddonSystem::IsMine(Int3 slot) const {
    const auto owner = placedColumnsDict.find(slot);
    return owner != placedColumnsDict.end() && owner->second == tileGenerator->tileType;
}

// Flags come in the order of CornerLines. With a matching neighbour only on the right, both right
// corners close and the result is {false, true, false, true}.
auto ColumnAddonSystem::CheckForColumnsActivationAccordingToTileNeighbours(Int3 voxel) const -> CornerFlags {
    const auto open = [&](Int3 side) { return !TilePlacementSystem::TileMatched(voxel + side, *tileGenerator); };
    const bool forward = open(Dir::Forward), back = open(Dir::Back), right = open(Dir::Right), left = open(Dir::Left);
    return {forward && right, forward && left, back && right, back && left};
}

auto ColumnAddonSystem::CornersWithColumns(Int3 voxel) const -> CornerFlags {
    const auto isMine = [&](int corner) { return IsMine(Grid3By3::GetSlotCoordinatesByCorner(voxel, corner)); };
    CornerFlags corners;
    // One owned slot is enough, so a shaft that stairs or a plaza interrupt in part still counts
    // as a column.
    for (int i = 0; i < 4; ++i) corners[i] = std::ranges::any_of(CornerLines[i], isMine);
    return corners;
}

void ColumnAddonSystem::UpdateColumnsDownward(Int3 voxel) {
    // Only a matching tile or a voxel already filled by this system can pass columns down.
    if (!placedColumnsVoxelsDict.contains(voxel) && !TilePlacementSystem::TileMatched(voxel, *tileGenerator)) return;
    // A tile works its corners out from its neighbours. Open air has no tile to judge by, so it
    // repeats the corners that already pass through it.
    const CornerFlags corners = TilePlacementSystem::TileExists(voxel)
                                    ? CheckForColumnsActivationAccordingToTileNeighbours(voxel)
                                    : CornersWithColumns(voxel);
    for (const Int3 below : VoxelsBelow(voxel)) CreateColumnGroup(below, corners);
}

void ColumnAddonSystem::UpdateColumnsBeside(Int3 voxel) {
    for (const Int3 side : LevelEditorComponent::Neighbours)
        if (TilePlacementSystem::TileMatched(voxel + side, *tileGenerator)) UpdateColumnsDownward(voxel + side);
}

void ColumnAddonSystem::RemoveColumnsDownward(Int3 voxel) {
    for (const Int3 below : VoxelsBelow(voxel)) RemoveColumnGroup(below, false);
}

void ColumnAddonSystem::CreateColumnGroup(Int3 voxel, CornerFlags corners) {
    if (useAllColumnsForEveryTile) corners.fill(true);
    // Without this exit the voxel would be listed as filled while it holds no columns.
    if (corners == CornerFlags{}) return RemoveColumnGroup(voxel, false);
    placedColumnsVoxelsDict.insert(voxel);
    // Corners that are off are passed on too, which clears columns left from an earlier choice.
    for (int i = 0; i < 4; ++i) SetupColumns(voxel, CornerLines[i], corners[i], false);
}

void ColumnAddonSystem::RemoveColumnGroup(Int3 voxel, bool ignoreType) {
    for (const Corners::Column& line : CornerLines) SetupColumns(voxel, line, false, ignoreType);
    placedColumnsVoxelsDict.erase(voxel);
}

// Adding skips a slot that is taken and leaves its owner as it was. Removing touches only this
// system's slots unless ignoreType is set.
void ColumnAddonSystem::SetupColumns(Int3 voxel, const Corners::Column& line, bool add, bool ignoreType) {
    for (const int corner : line) {
        const Int3 slot = Grid3By3::GetSlotCoordinatesByCorner(voxel, corner);
        if (add && SlotIsCompatible(slot)) {
            FillSlot(slot, Column);
            placedColumnsDict[slot] = tileGenerator->tileType;
        } else if (!add && (ignoreType || IsMine(slot))) {
            // Something else may have replaced the column in the grid, and that must stay. The
            // ownership entry goes in either case.
            if (Grid3By3::Holds(slot, Column)) Grid3By3::RemoveData(slot);
            placedColumnsDict.erase(slot);
        }
        UpdateColumns(slot);
    }
}

}  // namespace hamletry

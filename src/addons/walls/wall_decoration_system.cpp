/*
 * Follows one generator's tiles with a group of sides each, and turns clicks on those sides into
 * doors, windows or walls. A placed tile gets its group at once, and when the whole operation is
 * complete the tiles around it are retyped through the map that all systems share. Groups call
 * back into `CreateDecoration` for a piece and into `AddDecorationDataToSecondaryGrid` to record
 * their sides. The choice of a piece has two steps: the surroundings select a list, and dice
 * seeded by the place select a template from it.
 */
#include "addons/walls/wall_decoration_system.h"

#include "engine/core/random.h"
#include "world/effects/tile_effects.h"
#include "world/grids/grid_3by3.h"
#include "world/input/kestrone_inputs.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using Tiles = TilePlacementSystem;
using Editor = LevelEditorComponent;

DecorationWallGroup* GroupAt(const WallDecorationSystem::Groups& groups, Int3 coords) {
    const auto found = groups.find(coords);
    return found == groups.end() ? nullptr : found->second.Get();
}

SlotData GetSlotDataFromDecorationType(DecorationType type) {
    switch (type) {
        case DecorationType::Wall: return SlotData::Wall_Decoration;
        case DecorationType::Door: return SlotData::Door_Decoration;
        case DecorationType::Window: return SlotData::Window_Decoration;
        default: return SlotData::Empty;
    }
}

/// A side's slots are the lower two in its middle. An open side's are like the rest of the tile's.
void FillSecondaryGridSlots(Int3 coords, const DecoratableWall& side, SlotData tileKind) {
    const Int3 direction = DirectionVector(side.wallDirection);
    for (const int corner : {Corners::CornerAt(direction + Dir::Down), Corners::CornerAt(direction)}) {
        if (side.decorationType == DecorationType::None)
            Grid3By3::AddData(Grid3By3::GetSlotCoordinatesByCorner(coords, corner), tileKind);
        else
            Grid3By3::AddData(coords, corner, GetSlotDataFromDecorationType(side.decorationType));
    }
}

// Towards empty space a door or window survives and an open side is walled up. Towards a tile the
// old type is ignored: matching tiles open the side, others put a wall there, so a door is lost
// when a tile is set in front of it.
DecorationType CalculateDecorationType(Int3 coords, Int3 neighbour, DecorationType old) {
    if (!Tiles::TileExists(neighbour)) return old == DecorationType::None ? DecorationType::Wall : old;
    return Tiles::CompareTiles(coords, neighbour) ? DecorationType::None : DecorationType::Wall;
}

/// A side's look follows from its place, so that it outlasts a change next door and the loading of the town. The
/// windows of one column match.
RandomStream DiceOf(Int3 coords, Int3 direction, DecorationType type) {
    // A wall at (2, 0, 5) facing (1, 0, 0) is seeded by (7, 0, 15), and the factor 3 keeps
    // neighbouring sides apart. Windows at (2, 0, 5) and (2, 4, 5) both use (6, 0, 15), whatever
    // way they face.
    const Int3 place = type == DecorationType::Window ? coords * Int3(3, 0, 3) : 3 * coords + direction;
    return RandomStream(std::hash<Int3>{}(place));
}

void UpdateDecoration(Int3 coords) {
    DecorationWallGroup* group = GroupAt(WallDecorationSystem::PlacedWallsDictGlobal, coords);
    // The shared map may name a group of another system; its own system then supplies the pieces.
    if (!group || !Tiles::TileExists(coords)) return;
    const auto typeTowards = [&](Int3 direction) {
        // Relies on the group having a side for each of the four directions, as the result is not
        // checked for null.
        return CalculateDecorationType(coords, coords + direction, group->SideFacing(direction)->decorationType);
    };
    group->UpdateWalls(coords, typeTowards(Dir::Forward), typeTowards(Dir::Back), typeTowards(Dir::Left),
                       typeTowards(Dir::Right));
}

}  // namespace

void WallDecorationSystem::OnCreate() {
    // These members are static and outlive a scene. A system created after tiles were placed would
    // also drop their groups from the shared map.
    PlacedWallsDictGlobal.clear();
    currentDecorationType = DecorationType::None;
    neighbourUpdateCallCount = 0;
}

void WallDecorationSystem::OnEnable() {
    // The count has to equal the number of systems listening, because
    // `UpdateNeighbouringDecorations` uses it to find the end of a round.
    ++totalDecorationSystemsInScene;
    Listen(tileGenerator->OnTilePlacedEvent, &WallDecorationSystem::OnTilePlaced);
    Listen(tileGenerator->OnTileRemovedEvent, &WallDecorationSystem::OnTileRemoved);
    Listen(Tiles::OnTilePlaceOperationCompleteEvent, UpdateNeighbouringDecorations);
    Listen(Tiles::OnTileRemoveOperationCompleteEvent, UpdateNeighbouringDecorations);
    Listen(KestroneInputs::OnLeftMouseButtonClickedEvent, &WallDecorationSystem::OnLeftMouseButtonClicked);
    Listen(KestroneInputs::OnRightMouseButtonClickedEvent, &WallDecorationSystem::OnRightMouseButtonClicked);
}

void WallDecorationSystem::OnDisable() { --totalDecorationSystemsInScene; }

void WallDecorationSystem::OnTilePlaced(Int3 coords) {
    if (placedWallsDict.contains(coords)) return;
    Object& object = decorationWallGroupTemplate.Instantiate(&Owner());
    auto& group = *object.SetLocalPosition(Editor::VoxelPosition(coords) + positionOffset).Get<DecorationWallGroup>();
    // The own map serves clicks and removal, the shared one reaches neighbours across systems.
    PlacedWallsDictGlobal[coords] = placedWallsDict[coords] = group;
    const auto closed = [&](Int3 direction) {
        return !Tiles::TileMatched(coords + direction, tileGenerator->tileType);
    };
    // Only a neighbour of this generator's own type leaves a side open.
    group.Init(coords, *this, useRoomSeparation, closed(Dir::Forward), closed(Dir::Back), closed(Dir::Left),
               closed(Dir::Right));
    // `Init` does not write the sub-grid, and listeners to the event below expect the sides there.
    AddDecorationDataToSecondaryGrid(group);
    OnDecorationAddedEvent.Raise(coords, group);
}

void WallDecorationSystem::OnTileRemoved(Int3 coords) {
    DecorationWallGroup* group = GroupAt(placedWallsDict, coords);
    if (!group) return;
    // Whatever hangs on the sides is told while the group still exists and can be looked up.
    for (const Int3 direction : Editor::Neighbours)
        DecorationWallGroup::OnDecorationRemoved_Event.Raise(coords, direction);
    group->Owner().Destroy();
    placedWallsDict.erase(coords);
    PlacedWallsDictGlobal.erase(coords);
    OnDecorationRemovedEvent.Raise(coords);
}

void WallDecorationSystem::UpdateNeighbouringDecorations(Int3 coords, TileType) {
    // Every system hears of the operation, and the first does the work for all.
    const bool isFirst = neighbourUpdateCallCount == 0;
    // With three systems the count runs 1, 2, 0, so the next operation again finds 0 on its first
    // call.
    neighbourUpdateCallCount = (neighbourUpdateCallCount + 1) % totalDecorationSystemsInScene;
    if (!isFirst) return;
    UpdateDecoration(coords + Dir::Up);
    UpdateDecoration(coords + Dir::Down);
    // The tiles beside are retyped because they face the changed place. Those one level higher are
    // included because their pieces depend on whether there is a roof in front of them, which is
    // this tile. The changed tile itself is not visited.
    for (const Int3 level : {coords, coords + Dir::Up})
        for (const Int3 side : {Dir::Forward, Dir::Back, Dir::Left, Dir::Right}) UpdateDecoration(level + side);
}

DecorationWallGroup* WallDecorationSystem::GroupUnderCursor() const {
    const auto& face = Editor::CurrentFaceData;
    // Every system hears each click, and looking only in its own map lets just the owner of the
    // tile respond.
    return face && face->IsSide() ? GroupAt(placedWallsDict, face->voxelCoordinate) : nullptr;
}

void WallDecorationSystem::OnLeftMouseButtonClicked() {
    DecorationWallGroup* group = GroupUnderCursor();
    if (!group || Editor::CurrentVoxelOperation != VoxelOperation::Decoration) return;
    group->AddDecoration(Editor::CurrentFaceData->Direction());
    if (tileEffects) tileEffects->PlaySoundOnTilePlace();
}

void WallDecorationSystem::OnRightMouseButtonClicked() {
    // Erasing everything also strips decorations, without the decoration tool.
    const bool removes =
        Editor::CurrentVoxelOperation == VoxelOperation::Decoration || Editor::CurrentPlaceMode == PlaceMode::EraseAll;
    DecorationWallGroup* group = GroupUnderCursor();
    if (!group || !removes) return;
    group->RemoveDecoration(Editor::CurrentFaceData->Direction());
    if (tileEffects) tileEffects->PlaySoundOnTileRemove();
}

void WallDecorationSystem::RemoveWall(Int3 coords, Int3 direction) {
    // A side that faces a tile is open or closed by the two tiles' types alone, and nothing can stand between them.
    if (Tiles::TileExists(coords + direction)) return;
    if (DecorationWallGroup* group = GroupAt(PlacedWallsDictGlobal, coords)) group->RemoveDecoration(direction);
}

void WallDecorationSystem::AddDecorationDataToSecondaryGrid(const DecorationWallGroup& group) const {
    // A random building's group outlives its slots for a moment, and nothing would clear them a second time.
    const Int3 middle = Grid3By3::GetSlotCoordinatesByCorner(group.myCoords, Corners::CornerAt(Int3(0)));
    if (!Grid3By3::Holds(middle, tileGenerator->secondaryGridSlotData)) return;
    for (const DecoratableWall* side : group.Sides())
        FillSecondaryGridSlots(group.myCoords, *side, tileGenerator->secondaryGridSlotData);
    // Once for all four sides, so that no system reacts to a half-written tile.
    Grid3By3::UpdateAllSystems();
}

Object* WallDecorationSystem::CreateDecoration(Int3 coords, DecoratableWallDirection direction,
                                               DecorationType type) const {
    if (type == DecorationType::None) return nullptr;
    const Int3 outward = DirectionVector(direction);
    const Template& piece = DiceOf(coords, outward, type).Pick(PiecesFor(coords, outward, type));
    return piece ? &piece.Instantiate() : nullptr;
}

const WallDecorationSystem::Pieces& WallDecorationSystem::PiecesFor(Int3 coords, Int3 direction,
                                                                    DecorationType type) const {
    if (type == DecorationType::Door) return DoorPiecesFor(coords, direction);
    const bool isWindow = type == DecorationType::Window;
    const Int3 below = coords + Dir::Down;
    // For a wall at (0, 1, 0) facing (1, 0, 0), the tile at (0, 0, 0) is asked first: if it is not
    // of this generator's type, this is the lowest storey. Otherwise a matching tile at (1, 0, 0)
    // means a roof lies in front, and without one the simple pieces do.
    if (!Tiles::TileMatched(below, tileGenerator->tileType)) return isWindow ? windowBottomPieces : wallBottomPieces;
    if (Tiles::CompareTiles(below, below + direction)) return isWindow ? windowMidRoofPieces : wallMidRoofPieces;
    return isWindow ? windowMidSimplePieces : wallMidSimplePieces;
}

const WallDecorationSystem::Pieces& WallDecorationSystem::DoorPiecesFor(Int3 coords, Int3 direction) const {
    const Int3 below = coords + Dir::Down;
    // The tile below counts as floor only if it continues outwards under the doorstep; otherwise
    // the door opens onto nothing.
    const TileType floor = Tiles::CompareTiles(below, below + direction) ? Tiles::GetTileType(below) : TileType::None;
    if (floor == TileType::Stone) return doorWithStepsPieces;
    if (floor == TileType::LargeBuilding_Style1 || floor == TileType::LargeBuilding_Style2)
        return doorWithPlatformPieces;
    // `doorSimpleBottomPieces` go to a door with its own building beneath it, and
    // `doorSimpleMidPieces` to one without.
    return Tiles::CompareTiles(below, coords) ? doorSimpleBottomPieces : doorSimpleMidPieces;
}

}  // namespace hamletry

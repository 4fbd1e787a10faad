/*
 * Changes the four sides of a tile and tells the rest of the town about it. Each change of type
 * passes through `CreateDecoration`, which replaces the piece with one that the decoration system
 * chooses. `Init` leaves the sub-grid to its caller, while later changes end in `AnnounceUpdate`.
 */
#include "addons/walls/decoration_wall_group.h"

#include "addons/walls/wall_decoration_system.h"
#include "world/editor/tile_piece.h"

namespace hamletry {

void DecorationWallGroup::Init(Int3 coords, WallDecorationSystem& system, bool separateRooms, bool forward, bool back,
                               bool left, bool right) {
    myCoords = coords;
    myDecorationSystem = system;
    roomsAreSeparated = separateRooms;
    // The system and coordinates must be set by now, since making a wall uses both. A side left
    // open keeps its type and gets no piece.
    const auto close = [&](DecoratableWall& side, bool closed) {
        if (closed || roomsAreSeparated) CreateDecoration(side, DecorationType::Wall, false);
    };
    close(*forwardWallDecoration, forward);
    close(*backWallDecoration, back);
    close(*leftWallDecoration, left);
    close(*rightWallDecoration, right);
}

void DecorationWallGroup::UpdateWalls(Int3 coords, DecorationType forward, DecorationType back, DecorationType left,
                                      DecorationType right) {
    myCoords = coords;
    Retype(*forwardWallDecoration, forward);
    Retype(*backWallDecoration, back);
    Retype(*leftWallDecoration, left);
    Retype(*rightWallDecoration, right);
    AnnounceUpdate();
}

void DecorationWallGroup::AddDecoration(Int3 direction) {
    DecoratableWall* side = SideFacing(direction);
    if (!side) return;
    CreateDecoration(*side, WallDecorationSystem::currentDecorationType, false);
    AnnounceUpdate();
    OnDecorationAdded_Event.Raise(myCoords, direction, WallDecorationSystem::currentDecorationType);
}

void DecorationWallGroup::RemoveDecoration(Int3 direction) {
    DecoratableWall* side = SideFacing(direction);
    if (!side) return;
    if (side->decorationType != DecorationType::Wall) {
        CreateDecoration(*side, DecorationType::Wall, false);
        AnnounceUpdate();
    }
    // Raised even when the side was a wall already and nothing was rebuilt.
    OnDecorationRemoved_Event.Raise(myCoords, direction);
}

std::array<DecoratableWall*, 4> DecorationWallGroup::Sides() const {
    return {&*forwardWallDecoration, &*backWallDecoration, &*rightWallDecoration, &*leftWallDecoration};
}

DecoratableWall* DecorationWallGroup::SideFacing(Int3 direction) const {
    for (DecoratableWall* side : Sides())
        if (DirectionVector(side->wallDirection) == direction) return side;
    return nullptr;
}

// Without `forceAdd`, a side that already has the type keeps its piece.
void DecorationWallGroup::CreateDecoration(DecoratableWall& side, DecorationType type, bool forceAdd) {
    if (!forceAdd && type == side.decorationType) return;
    // The type changes before the old piece goes, because the side compares it with its previous
    // type to decide on a puff.
    const DecorationType before = std::exchange(side.decorationType, type);
    side.DestroyDecorationObject();
    // An open side gets no piece, so null is a normal result.
    if (Object* piece = myDecorationSystem->CreateDecoration(myCoords, side.wallDirection, type)) {
        side.SetDecorationObject(*piece);
        TilePiece::Mark(*piece, myCoords, DirectionVector(side.wallDirection));
    }

    // Window to open raises the event, wall to open does not, and door to window does not either,
    // as the side still holds an opening.
    const bool hadOpening = before == DecorationType::Door || before == DecorationType::Window;
    if (type == DecorationType::Wall || (type == DecorationType::None && hadOpening))
        OnDecorationRemoved_Event.Raise(myCoords, DirectionVector(side.wallDirection));
}

void DecorationWallGroup::Retype(DecoratableWall& side, DecorationType type) {
    // Forced, because a change nearby can call for another piece although the type stays the same.
    // Separated rooms never get an open side this way.
    CreateDecoration(side, type == DecorationType::None && roomsAreSeparated ? DecorationType::Wall : type, true);
}

void DecorationWallGroup::AnnounceUpdate() {
    // Listeners may read the sub-grid, so it is written before the event.
    myDecorationSystem->AddDecorationDataToSecondaryGrid(*this);
    WallDecorationSystem::OnDecorationUpdatedEvent.Raise(myCoords, *this);
}

}  // namespace hamletry

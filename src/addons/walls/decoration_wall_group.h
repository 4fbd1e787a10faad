#pragma once

#include <array>

#include "addons/walls/decoratable_wall.h"

namespace hamletry {

class WallDecorationSystem;

/// The four sides of one tile.
class DecorationWallGroup : public Component {
public:
    /// The voxel, the direction that the side faces, and the type that the player or a saved town gave it.
    static inline Event<Int3, Int3, DecorationType> OnDecorationAdded_Event;
    /// The side of the voxel that faces this way holds no door or window any more.
    static inline Event<Int3, Int3> OnDecorationRemoved_Event;

    Ref<DecoratableWall> forwardWallDecoration, backWallDecoration, leftWallDecoration, rightWallDecoration;
    Int3 myCoords{0};
    Ref<WallDecorationSystem> myDecorationSystem;
    bool roomsAreSeparated = false;

    /// Gives a wall to each side that is closed, or to all when rooms are separated.
    void Init(Int3 coords, WallDecorationSystem& system, bool separateRooms, bool forward, bool back, bool left,
              bool right);
    /// Gives all four sides a type and a fresh piece.
    void UpdateWalls(Int3 coords, DecorationType forward, DecorationType back, DecorationType left,
                     DecorationType right);
    /// Applies `WallDecorationSystem::currentDecorationType` to the side that faces this way.
    void AddDecoration(Int3 direction);
    /// Turns the side that faces this way back into a wall.
    void RemoveDecoration(Int3 direction);

    /// Forward, back, right and left.
    std::array<DecoratableWall*, 4> Sides() const;
    /// The side that faces this way, or null.
    DecoratableWall* SideFacing(Int3 direction) const;

private:
    void CreateDecoration(DecoratableWall& side, DecorationType type, bool forceAdd);
    void Retype(DecoratableWall& side, DecorationType type);
    void AnnounceUpdate();
};

}  // namespace hamletry

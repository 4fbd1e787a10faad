#pragma once

#include <unordered_map>
#include <vector>

#include "addons/walls/decoration_wall_group.h"
#include "engine/scene/template.h"
#include "world/tiles/tile_type.h"

namespace hamletry {

class TileEffects;
class TileGeneratorBase;

/// Dresses the sides of one generator's tiles as walls, doors and windows, and notes them in the sub-grid.
class WallDecorationSystem : public Component {
public:
    using DecorationType = hamletry::DecorationType;
    using Groups = std::unordered_map<Int3, Ref<DecorationWallGroup>>;
    /// The looks from which one is chosen by place.
    using Pieces = std::vector<Template>;

    /// What a left click with the decoration tool adds.
    static inline DecorationType currentDecorationType = DecorationType::None;
    /// The groups of all the systems.
    static inline Groups PlacedWallsDictGlobal;
    /// Raised when the sub-grid already holds the group's sides.
    static inline Event<Int3, DecorationWallGroup&> OnDecorationAddedEvent, OnDecorationUpdatedEvent;
    static inline Event<Int3> OnDecorationRemovedEvent;

    /// For a building's lowest storey, for a storey behind its own roof or terrace, and for any other.
    Pieces wallBottomPieces, wallMidRoofPieces, wallMidSimplePieces;
    Pieces windowBottomPieces, windowMidRoofPieces, windowMidSimplePieces;
    /// For doors that may open onto nothing: in the lowest storey, and in a higher one.
    Pieces doorSimpleMidPieces, doorSimpleBottomPieces;
    /// For doors that open onto stone, and onto the top of a large building.
    Pieces doorWithStepsPieces, doorWithPlatformPieces;

    Ref<TileGeneratorBase> tileGenerator;
    Template decorationWallGroupTemplate;
    bool useRoomSeparation = false;
    Vec3 positionOffset{0};  ///< From a voxel's centre to its group.
    Ref<TileEffects> tileEffects;

    /// Turns a side of any system's tile back into a wall, unless that side faces a tile.
    static void RemoveWall(Int3 coords, Int3 direction);
    /// A new piece that suits a side's surroundings, or null.
    Object* CreateDecoration(Int3 coords, DecoratableWallDirection direction, DecorationType type) const;
    /// Writes the sides of one of this system's groups into the sub-grid, and lets its systems react.
    void AddDecorationDataToSecondaryGrid(const DecorationWallGroup& group) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTilePlaced(Int3 coords);
    void OnTileRemoved(Int3 coords);
    static void UpdateNeighbouringDecorations(Int3 coords, TileType);
    void OnLeftMouseButtonClicked();
    void OnRightMouseButtonClicked();
    DecorationWallGroup* GroupUnderCursor() const;
    const Pieces& PiecesFor(Int3 coords, Int3 direction, DecorationType type) const;
    const Pieces& DoorPiecesFor(Int3 coords, Int3 direction) const;

    static inline int totalDecorationSystemsInScene = 0, neighbourUpdateCallCount = 0;
    Groups placedWallsDict;
};

}  // namespace hamletry

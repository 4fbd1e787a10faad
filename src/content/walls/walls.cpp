/*
 * Gives every tile generator of a town a system that dresses the sides of its tiles. The tile type
 * picks a facade, WardrobeOf turns the facade's models into templates for each situation of a
 * side, and Stock hands these to the system. Wardrobes are made once and shared by generators of
 * the same type. AddWalls reads the generators only while it runs, so they have to be in place
 * before it is called.
 */
#include "content/walls/walls.h"

#include "addons/walls/wall_decoration_system.h"
#include "content/town/feedback.h"
#include "content/town/town.h"
#include "content/walls/joinery.h"
#include "content/walls/side_piece.h"

namespace hamletry {
namespace {

using Pieces = WallDecorationSystem::Pieces;

/// The pieces of one tile type, for each situation that a side can be in.
struct Wardrobe {
    Pieces groundWalls, upperWalls, wallsBehindRoof;
    Pieces groundWindows, upperWindows, windowsBehindRoof;
    Pieces streetDoors, terraceDoors, ledgeDoors, loftDoors;
};

// `Look` is deduced from the function and from the list, so the two must agree: GroundWallPiece
// needs GroundLooks, WallPiece needs Models. An empty model still adds its empty template, so the
// list keeps its length and a bare wall remains one of the entries.
template <class Look>
Pieces Each(Template (*piece)(const Facade&, const Look&), const Facade& facade, const std::vector<Look>& looks) {
    Pieces pieces;
    for (const Look& look : looks) pieces.push_back(piece(facade, look));
    return pieces;
}

// Separate from Each because DoorPiece also takes the step, the one thing that differs between the
// four kinds of door.
Pieces Doors(const Facade& facade, const Model& step) {
    Pieces doors;
    for (const DoorLook& look : facade.doors) doors.push_back(DoorPiece(facade, look, step));
    return doors;
}

Wardrobe WardrobeOf(const Facade& facade) {
    // A copy, since the facade is const. Its own ground looks come first and then every upper wall
    // without a footing of its own, so the timber facade gets 1 + 4 = 5.
    std::vector<GroundLook> groundWalls = facade.groundWalls;
    for (const Model& wall : facade.walls) groundWalls.push_back({wall});
    const Model step = Slab({-0.62f, -0.05f, 0}, {0.62f, 0.11f, 0.36f}, Palette::Coping.With(Brush::Rock), 0.03f);
    const Model mat = Boss({0.9f, 0.03f, 0.6f}, Palette::Red.With(Brush::Turf).Shaded(0.85f));
    // Just below the floor, so that a neighbour's top or a balcony hides it. Every door has one: that top may go.
    const Model ledge = Slab({-0.6f, -0.2f, -0.05f}, {0.6f, -0.015f, 0.92f}, facade.ledge, 0.04f);
    // They are set 0.01 above the ledge's underside at -0.2, so that no gap can open between the
    // two, and at 0.4 they stay within its half width of 0.6.
    const Model brackets =
        Bracket(0.14f, 0.55f, 0.7f, facade.ledge.With(Brush::Plain).Shaded(0.8f)).At({0.4f, -0.19f, 0});
    // A facade without blind walls uses its ordinary ones behind a roof. The same windows serve
    // the ground and the upper storeys, and only the function that wraps them differs.
    return {
        .groundWalls = Each(GroundWallPiece, facade, groundWalls),
        .upperWalls = Each(WallPiece, facade, facade.walls),
        .wallsBehindRoof = Each(WallPiece, facade, facade.blindWalls.empty() ? facade.walls : facade.blindWalls),
        .groundWindows = Each(GroundWindowPiece, facade, facade.windows),
        .upperWindows = Each(WindowPiece, facade, facade.windows),
        .windowsBehindRoof = Each(HighWindowPiece, facade, facade.highWindows),
        .streetDoors = Doors(facade, step + ledge),
        .terraceDoors = Doors(facade, mat + ledge),
        .ledgeDoors = Doors(facade, ledge),
        .loftDoors = Doors(facade, ledge + brackets.Paired()),
    };
}

// The first call builds the wardrobes of all five types, and later calls only look one up. The
// reference stays valid for the rest of the program. A type that is not listed makes `at` throw,
// so a new building style needs an entry here before a generator may use it.
const Wardrobe& WardrobeFor(TileType type) {
    static const std::map<TileType, Wardrobe> wardrobes{
        {TileType::Stone, WardrobeOf(QuayFacade())},
        {TileType::LargeBuilding_Style1, WardrobeOf(TimberFacade())},
        {TileType::LargeBuilding_Style2, WardrobeOf(BrickFacade())},
        {TileType::RandomBuilding_Style1, WardrobeOf(TownHouseFacade())},
        {TileType::RandomBuilding_Style2, WardrobeOf(TowerFacade())},
    };
    return wardrobes.at(type);
}

/// Its origin is the middle of the tile's floor.
void BuildWallGroup(Object& object) {
    auto& group = object.Add<DecorationWallGroup>();
    const auto addSide = [&](DecoratableWallDirection direction) -> DecoratableWall& {
        const Int3 outward = DirectionVector(direction);
        // A tile is 3 wide, so its sides lie 1.5 from the middle: an outward direction of (1, 0,
        // 0) puts the side at (1.5, 0, 0). The rotation then turns it to match, which lets every
        // piece be modelled for one and the same facing.
        Object& place = object.AddChild("Side", 1.5f * Vec3(outward));
        auto& side =
            place.SetLocalRotation(Yaw(LevelEditorComponent::yAngleFromDirection.at(outward))).Add<DecoratableWall>();
        // Group and side refer to each other: the side gets its group here, and the group its four
        // sides below.
        side.decorationWallGroup = group;
        side.wallDirection = direction;
        return side;
    };
    group.forwardWallDecoration = addSide(DecoratableWallDirection::Forward);
    group.backWallDecoration = addSide(DecoratableWallDirection::Back);
    group.leftWallDecoration = addSide(DecoratableWallDirection::Left);
    group.rightWallDecoration = addSide(DecoratableWallDirection::Right);
}

// The system's names differ from the wardrobe's, so match them by use: doors with a bare ledge go
// to `doorSimpleMidPieces`, and those with brackets to `doorSimpleBottomPieces`.
void Stock(WallDecorationSystem& system, const Wardrobe& wardrobe) {
    system.wallBottomPieces = wardrobe.groundWalls;
    system.wallMidSimplePieces = wardrobe.upperWalls;
    system.wallMidRoofPieces = wardrobe.wallsBehindRoof;
    system.windowBottomPieces = wardrobe.groundWindows;
    system.windowMidSimplePieces = wardrobe.upperWindows;
    system.windowMidRoofPieces = wardrobe.windowsBehindRoof;
    system.doorWithStepsPieces = wardrobe.streetDoors;
    system.doorWithPlatformPieces = wardrobe.terraceDoors;
    system.doorSimpleMidPieces = wardrobe.ledgeDoors;
    system.doorSimpleBottomPieces = wardrobe.loftDoors;
}

}  // namespace

void AddWalls(Town& town) {
    for (const auto& generator : town.tiles.tileGeneratorsArray) {
        auto& system = town.AddSystem<WallDecorationSystem>("Sides of " + generator->Owner().name);
        system.tileGenerator = generator;
        system.decorationWallGroupTemplate = Template("Wall group", BuildWallGroup);
        // Lowers the group by half a tile, from the tile's middle to its floor, where
        // BuildWallGroup has its origin.
        system.positionOffset = {0, -1.5f, 0};
        system.tileEffects = AddTileEffects(system.Owner(), Sounds::Decoration());
        Stock(system, WardrobeFor(generator->tileType));
    }
}

}  // namespace hamletry

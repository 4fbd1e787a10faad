/*
 * Grows a fixed town in the level editor, partly by setting tiles and partly by imitating mouse
 * clicks on tiles that already stand. Marks in the plan become coordinates, which the routines
 * turn into blocks, wall openings, ground cover and props. The tool, the decoration type and the
 * face under the pointer are shared static state, so a tool has to be chosen before its clicks.
 * Blocks come first because the later steps click on them.
 */
#include "content/scenes/show_town.h"

#include <map>

#include "addons/walls/wall_decoration_system.h"
#include "content/props/prop_catalogue.h"
#include "placement/props/small_prop_placement_system.h"
#include "state/settings.h"
#include "world/input/device_manager.h"
#include "world/input/kestrone_inputs.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

/// The town from above, storey by storey, with forward at the top. Places below are counted from its lower left.
/// '#' stone, 'T' timber, 'B' brick, 'H' town house, 'W' tower, '*' trees, '=' road.
// clang-format off
const std::array<std::array<std::string_view, 8>, 5> Plan{{
    {" ###### ",
     "########",
     "########",
     "########",
     " #######",
     " #######",
     " #####  ",
     "   ##   "},
    {" *HH### ",
     "*  =###*",
     "TT==##BB",
     "TT==  BB",
     "  ==== H",
     "   = ** ",
     "   =    ",
     "   =    "},
    {"  HH W* ",
     "     W  ",
     "TT     B",
     "TT     B",
     "        ",
     "        ",
     "        ",
     "        "},
    {"  H  W  ",
     "     W  ",
     "        ",
     "        ",
     "        ",
     "        ",
     "        ",
     "        "},
    {"     W  ",
     "        ",
     "        ",
     "        ",
     "        ",
     "        ",
     "        ",
     "        "},
}};
// clang-format on
const Int3 Origin{12, 0, 12};

struct Side {
    Int3 voxel, face;
    Vec3 shift{0};
    bool operator==(const Side&) const = default;
};

// OpenWalls compares these with the sides it is about to give a window, shift included, so a door
// has to keep a shift of zero to be recognised.
const Side Doors[] = {{{1, 1, 4}, Dir::Right}, {{0, 1, 5}, Dir::Forward}, {{3, 1, 7}, Dir::Back},
                      {{2, 1, 7}, Dir::Back},  {{6, 1, 4}, Dir::Back},    {{7, 1, 3}, Dir::Back},
                      {{5, 2, 6}, Dir::Back}};
// This stone belongs to the terrace in front of the tower door at (5, 2, 6), so the steps lead up
// to that door.
const Side Stairs{{4, 1, 5}, Dir::Back};
const std::pair<std::string_view, Side> Props[] = {{"fountain", {{2, 0, 4}, Dir::Up, {1, 0, 1}}},
                                                   {"lamp", {{4, 0, 0}, Dir::Up, {0, 0, -1}}},
                                                   {"lamp", {{2, 0, 2}, Dir::Up, {1, 0, 1}}},
                                                   {"stall", {{4, 0, 2}, Dir::Up}},
                                                   {"bench", {{2, 0, 1}, Dir::Up}},
                                                   {"table", {{1, 0, 2}, Dir::Up}},
                                                   {"planter", {{1, 0, 1}, Dir::Up}},
                                                   {"barrel", {{4, 0, 1}, Dir::Up, {1, 0, 0}}}};

/// The places that hold one of these marks, from the ground up.
std::vector<std::pair<Int3, char>> Marked(std::string_view marks) {
    std::vector<std::pair<Int3, char>> found;
    // Rows are written from the far edge to the near one, so each storey is read in reverse: the W
    // in the top storey's first row gives (5, 4, 7). x moves on for unmatched marks too, or later
    // places in the row would slip.
    for (int y = 0; y < std::ssize(Plan); ++y)
        for (int z = 0; z < std::ssize(Plan[y]); ++z)
            for (int x = 0; const char mark : Plan[y].rbegin()[z])
                if (const Int3 place(x++, y, z); marks.find(mark) != marks.npos) found.emplace_back(place, mark);
    return found;
}

void Take(VoxelOperation tool) { LevelEditorComponent::SetCurrentVoxelOperation(tool); }

void Click(const Side& side) {
    // Origin is added here, so callers pass plan coordinates: the door at (1, 1, 4) lands on voxel
    // (13, 1, 16), facing (14, 1, 16).
    const Int3 voxel = Origin + side.voxel;
    FaceData face;
    face.voxelCoordinate = voxel;
    face.facingVoxelCoordinate = voxel + side.face;
    face.hitNormal = Vec3(side.face);
    face.hitPoint = LevelEditorComponent::VoxelPosition(voxel) +
                    Vec3(side.face) * LevelEditorComponent::TileSize / 2.f + side.shift;
    // The events are raised without arguments, so the face has to be in place before them.
    // Clearing it afterwards leaves no tile under the pointer.
    LevelEditorComponent::CurrentFaceData = face;
    KestroneInputs::OnLeftMouseButtonClickedEvent.Raise();
    KestroneInputs::OnLeftMouseButtonHoldEvent.Raise();
    LevelEditorComponent::CurrentFaceData.reset();
}

}  // namespace

void ShowTown::OnStart() {
    Settings::EnableSoundEffects = false;
    StartRoutine(Grow());
}

void ShowTown::OnDestroy() { Settings::EnableSoundEffects = true; }

Routine ShowTown::Grow() {
    Take(VoxelOperation::None);
    co_await RaiseBlocks();
    co_await OpenWalls();
    co_await LayGround();
    co_await Furnish();
    Take(VoxelOperation::None);
}

Routine ShowTown::RaiseBlocks() {
    using enum TileType;
    static const std::map<char, TileType> types{{'#', Stone},
                                                {'T', LargeBuilding_Style1},
                                                {'B', LargeBuilding_Style2},
                                                {'H', RandomBuilding_Style1},
                                                {'W', RandomBuilding_Style2}};
    // A mark listed here needs an entry in types, or at() throws.
    for (const auto& [place, mark] : Marked("#TBHW")) {
        TilePlacementSystem::Instance->SelectTileSystem(types.at(mark));
        LevelEditorComponent::Instance->SetTileContents(Origin + place, true);
        while (!TilePlacementSystem::Instance->IsIdle()) co_await NextFrame{};
    }
}

Routine ShowTown::OpenWalls() {
    Take(VoxelOperation::Decoration);
    WallDecorationSystem::currentDecorationType = DecorationType::Door;
    for (const Side& door : Doors) Click(door);
    WallDecorationSystem::currentDecorationType = DecorationType::Window;
    for (const auto& [place, mark] : Marked("TBHW")) {
        for (const Int3 face : LevelEditorComponent::Neighbours) {
            const Side side{place, face};
            // A face gets a window only if no tile touches it and it isn't a door. On the block at
            // (1, 1, 4), the left side touches (0, 1, 4) and the right side is in Doors, so
            // neither gets one. The level is asked with Origin added, but Doors is searched
            // without it.
            if (!TilePlacementSystem::TileExists(Origin + place + face) && std::ranges::count(Doors, side) == 0)
                Click(side);
        }
        co_await NextFrame{};
    }
}

Routine ShowTown::LayGround() {
    for (const auto& [place, mark] : Marked("*=")) {
        Take(mark == '*' ? VoxelOperation::LargeVegetation : VoxelOperation::Road);
        // The mark sits in the space to be covered, so the click goes to the top of the tile
        // below: the road at (3, 1, 0) is laid on the stone at (3, 0, 0).
        Click({place + Dir::Down, Dir::Up});
        co_await NextFrame{};
    }
    Take(VoxelOperation::Stairs);
    Click(Stairs);
}

Routine ShowTown::Furnish() {
    Take(VoxelOperation::SmallProps);
    for (const auto& [name, side] : Props) {
        SmallPropPlacementSystem::Instance->SelectProp(*std::ranges::find(PropCatalogue(), name, &Template::Name));
        Click(side);
        // On mobile a separate call places the prop, and it has to come before the prop is
        // deselected.
        if (DeviceManager::Instance->IsMobile()) SmallPropPlacementSystem::Instance->PlaceSmallProp();
        SmallPropPlacementSystem::Instance->DeselectProp();
        co_await NextFrame{};
    }
}

}  // namespace hamletry

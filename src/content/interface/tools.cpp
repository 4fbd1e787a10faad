/*
 * Lists the tools that the palette and the manual show, each with a button id, a translated name,
 * a picture and the editor operation it chooses. Where neighbours share an operation, a tile type
 * or a TileSelectUI method tells them apart. Each list is a local static, built on the first call
 * and handed out by reference afterwards.
 */
#include "content/interface/tools.h"

#include <map>

#include "content/interface/tool_pictures.h"
#include "interface/hud/tile_select_ui.h"

namespace hamletry::Tools {

using enum VoxelOperation;
namespace Shows = ToolPictures;

const ToolGroup& Buildings() {
    static const ToolGroup group{
        Tr("Buildings"),
        Shows::TimberHouse(),
        {{"stone", Tr("Stone"), Shows::Stone(), VoxelMode, TileType::Stone},
         {"large1", Tr("Timber house"), Shows::TimberHouse(), VoxelMode, TileType::LargeBuilding_Style1},
         {"large2", Tr("Brick house"), Shows::BrickHouse(), VoxelMode, TileType::LargeBuilding_Style2},
         {"random1", Tr("Town house"), Shows::TownHouse(), VoxelMode, TileType::RandomBuilding_Style1},
         {"random2", Tr("Tower"), Shows::Tower(), VoxelMode, TileType::RandomBuilding_Style2}}};
    return group;
}

const ToolGroup& Walls() {
    // Door and window both use Decoration with TileType::None, so only the method pointer at the
    // end distinguishes them. Balcony has an operation of its own and leaves that pointer null.
    static const ToolGroup group{
        Tr("Doors and windows"),
        Shows::Door(),
        {{"door", Tr("Door"), Shows::Door(), Decoration, TileType::None, &TileSelectUI::DoorButton_OnClicked},
         {"window", Tr("Window"), Shows::Window(), Decoration, TileType::None, &TileSelectUI::WindowButton_OnClicked},
         {"balcony", Tr("Balcony"), Shows::Balcony(), Balcony}}};
    return group;
}

const ToolGroup& Ways() {
    static const ToolGroup group{Tr("Paths and bridges"),
                                 Shows::Bridge(),
                                 {{"road", Tr("Road"), Shows::Road(), Road},
                                  {"stairs", Tr("Stairs"), Shows::Stairs(), Stairs},
                                  {"ladder", Tr("Ladder"), Shows::Ladder(), Ladder},
                                  {"bridge", Tr("Bridge"), Shows::Bridge(), Bridge}}};
    return group;
}

const ToolSheet& Forest() {
    // Belongs to no group, and keeps the default TileType::None and null alsoChoose because its
    // operation alone settles the choice.
    static const ToolSheet tool{"forest", Tr("Forest and water"), Shows::Forest(), LargeVegetation};
    return tool;
}

const ToolSheet& Steer() {
    static const ToolSheet tool{"steer", Tr("Guide someone"), Shows::Villager(), ManualCharacterControlling};
    return tool;
}

Text PropName(const std::string& id) {
    static const std::map<std::string, Text> names{
        {"bench", Tr("Bench")},     {"table", Tr("Table")},       {"lamp", Tr("Street lamp")},
        {"barrel", Tr("Barrel")},   {"planter", Tr("Planter")},   {"stall", Tr("Market stall")},
        {"well", Tr("Well")},       {"fountain", Tr("Fountain")}, {"statue", Tr("Statue")},
        {"lantern", Tr("Lantern")}, {"sign", Tr("Shop sign")},    {"flowerbox", Tr("Flower box")}};
    // Throws std::out_of_range for a name that is not in the map, so a new prop needs an entry
    // above before its name is asked for.
    return names.at(id);
}

}  // namespace hamletry::Tools

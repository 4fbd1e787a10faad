/*
 * Turns the words of the "tool" and "mode" commands into the editor's static state, which later
 * clicks act on. Choosing a tool also resets the mode to placing, so a scenario has to name the
 * tool first and the mode after it.
 */
#include "player/tools.h"

#include <map>

#include "addons/walls/wall_decoration_system.h"
#include "content/props/prop_catalogue.h"
#include "placement/props/small_prop_placement_system.h"
#include "world/editor/level_editor_component.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

void ChooseProp(const std::string& name) {
    const auto prop = std::ranges::find(PropCatalogue(), name, &Template::Name);
    // By now the prop tool is already chosen, so an unknown name throws but leaves that tool in
    // hand.
    if (prop == PropCatalogue().end()) throw Words::Unexpected(name);
    SmallPropPlacementSystem::Instance->SelectProp(*prop);
}

}  // namespace

void ChooseTool(Player&, Words& words) {
    static const std::map<std::string, TileType> tiles{{"stone", TileType::Stone},
                                                       {"large1", TileType::LargeBuilding_Style1},
                                                       {"large2", TileType::LargeBuilding_Style2},
                                                       {"random1", TileType::RandomBuilding_Style1},
                                                       {"random2", TileType::RandomBuilding_Style2}};
    using enum VoxelOperation;
    static const std::map<std::string, VoxelOperation> tools{
        {"door", Decoration},        {"window", Decoration}, {"road", Road},
        {"forest", LargeVegetation}, {"stairs", Stairs},     {"ladder", Ladder},
        {"balcony", Balcony},        {"bridge", Bridge},     {"steer", ManualCharacterControlling},
        {"prop", SmallProps}};
    const std::string name = words.Word();
    // Tested before anything is set: an unknown tool leaves the mode and the current tool as they
    // were, and the lookups with at() below cannot fail.
    if (!tiles.contains(name) && !tools.contains(name)) throw Words::Unexpected(name);
    LevelEditorComponent::CurrentPlaceMode = PlaceMode::Place;
    if (tiles.contains(name)) TilePlacementSystem::Instance->SelectTileSystem(tiles.at(name));
    // Doors and windows share one operation, Decoration, and differ just in this type.
    if (name == "door") WallDecorationSystem::currentDecorationType = DecorationType::Door;
    if (name == "window") WallDecorationSystem::currentDecorationType = DecorationType::Window;
    // The five kinds of tile likewise share VoxelMode; which of them is built was settled by
    // SelectTileSystem above.
    LevelEditorComponent::SetCurrentVoxelOperation(tiles.contains(name) ? VoxelMode : tools.at(name));
    if (name == "prop") ChooseProp(words.Word());
}

void ChooseMode(Player&, Words& words) {
    using enum PlaceMode;
    // An unknown word throws before the assignment, so the old mode stays.
    LevelEditorComponent::CurrentPlaceMode =
        words.OneOf<PlaceMode>({{"place", Place}, {"remove", Remove}, {"erase", EraseAll}});
}

}  // namespace hamletry

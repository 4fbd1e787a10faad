/*
 * Builds the visible parts of one building from its height and the tiles just above and below it.
 * `CreateBuilding` chooses between a single tower and a stack of modules; a stack first takes over
 * what it can from the building before it, then makes the remaining storeys. A module follows only
 * from its storey, the height, `openTop` and `onLargeBuilding`, so comparing these for two
 * buildings shows which storeys they share.
 */
#include "world/tiles/random_building.h"

#include "world/tiles/random_building_generator.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using Module = RandomBuildingGenerator::BuildingModuleInfo;

Module ModuleFor(bool lowest, bool crowning, bool onLargeBuilding) {
    if (!lowest) return crowning ? Module::Top : Module::Mid;
    if (crowning) return onLargeBuilding ? Module::TopBottomIfDownIsLargeBuilding : Module::TopBottom;
    return onLargeBuilding ? Module::BottomIfDownIsLargeBuilding : Module::Bottom;
}

// With an open top on other ground than a large building, height 3 gives Bottom, Mid, Top and
// height 1 gives TopBottom. Under a cover, height 3 gives Bottom, Mid, Mid.
Module ModuleOfStorey(int storey, int height, bool openTop, bool onLargeBuilding) {
    return ModuleFor(storey == 0, openTop && storey == height - 1, onLargeBuilding);
}

}  // namespace

void RandomBuilding::CreateBuilding(Int3 baseCoords, int storeys, RandomBuilding* going) {
    if (generatedParts) generatedParts->Destroy();
    generatedParts = nullptr;
    modules.clear();
    height = storeys;
    const TileType above = TilePlacementSystem::GetTileType(baseCoords + height * Dir::Up);
    const bool covered = above != TileType::None && above != TileType::Stone;
    // A covered building is modular at any height. An uncovered one is modular only when it
    // outgrows the towers: with four templates, height 4 uses entry 3 and height 5 is stacked.
    if (covered || height > std::ssize(heightWiseTemplatesArray))
        return CreateModularBuilding(!covered, baseCoords, going);
    buildingType = BuildingType::Tower;
    generatedParts =
        heightWiseTemplatesArray[height - 1].Instantiate(&Owner()).SetLocalPosition(heightWiseBuildingPositionOffset);
}

void RandomBuilding::CreateModularBuilding(bool aboveIsNotBuilding, Int3 baseCoords, RandomBuilding* going) {
    buildingType = BuildingType::Modular;
    openTop = aboveIsNotBuilding;
    const TileType below = TilePlacementSystem::GetTileType(baseCoords + Dir::Down);
    onLargeBuilding = below == TileType::LargeBuilding_Style1 || below == TileType::LargeBuilding_Style2;
    // `openTop` and `onLargeBuilding` must be set by now, because the takeover compares them with
    // those of the old building.
    int storey = going ? TakeOverStoreys(*going) : 0;
    if (!generatedParts) generatedParts = Owner().AddChild("New Modular Building", modularBuildingPositionOffset);
    for (; storey < height; ++storey) {
        const Module kind = ModuleOfStorey(storey, height, openTop, onLargeBuilding);
        Object* part = buildingGenerator->CreateModularBuildingPart(kind, *generatedParts);
        if (part) part->SetLocalPosition(modulesHeight * static_cast<float>(storey) * Axis::Up);
        // A storey without a part is recorded too, which keeps the index equal to the storey.
        modules.emplace_back(part);
    }
}

int RandomBuilding::TakeOverStoreys(RandomBuilding& going) {
    if (going.buildingType != BuildingType::Modular || !going.generatedParts ||
        going.modularBuildingPositionOffset != modularBuildingPositionOffset || going.modulesHeight != modulesHeight)
        return 0;
    const int shared = std::min(height, static_cast<int>(going.modules.size()));
    int alike = 0;
    // Growing from 3 to 4 storeys with open tops compares Bottom, Mid, Top with Bottom, Mid, Mid,
    // Top. Two are alike, so the old Top goes and storeys 2 and 3 are made.
    while (alike < shared && going.modules[alike] &&
           ModuleOfStorey(alike, height, openTop, onLargeBuilding) ==
               ModuleOfStorey(alike, going.height, going.openTop, going.onLargeBuilding))
        ++alike;
    if (alike == 0) return 0;
    // The storeys from the first that differs on would not be made here, so they go now rather than with their
    // building.
    generatedParts = std::exchange(going.generatedParts, nullptr);
    // Moves the kept storeys out from under the old building's object, so they do not go with it.
    generatedParts->SetParent(&Owner());
    for (std::size_t storey = alike; storey < going.modules.size(); ++storey)
        if (going.modules[storey]) going.modules[storey]->Destroy();
    modules.assign(going.modules.begin(), going.modules.begin() + alike);
    going.modules.clear();
    return alike;
}

}  // namespace hamletry

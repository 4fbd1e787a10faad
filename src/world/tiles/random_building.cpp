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

}  // namespace

void RandomBuilding::CreateBuilding(Int3 baseCoords, int storeys) {
    if (generatedParts) generatedParts->Destroy();
    height = storeys;
    const TileType above = TilePlacementSystem::GetTileType(baseCoords + height * Dir::Up);
    const bool covered = above != TileType::None && above != TileType::Stone;
    if (covered || height > std::ssize(heightWiseTemplatesArray)) return CreateModularBuilding(!covered, baseCoords);
    buildingType = BuildingType::Tower;
    generatedParts =
        heightWiseTemplatesArray[height - 1].Instantiate(&Owner()).SetLocalPosition(heightWiseBuildingPositionOffset);
}

void RandomBuilding::CreateModularBuilding(bool aboveIsNotBuilding, Int3 baseCoords) {
    buildingType = BuildingType::Modular;
    Owner().SetLocalRotation(NoRotation);
    generatedParts = Owner().AddChild("New Modular Building", modularBuildingPositionOffset);
    const TileType below = TilePlacementSystem::GetTileType(baseCoords + Dir::Down);
    const bool downIsLargeBuilding = below == TileType::LargeBuilding_Style1 || below == TileType::LargeBuilding_Style2;
    for (int storey = 0; storey < height; ++storey) {
        const Module kind = ModuleFor(storey == 0, aboveIsNotBuilding && storey == height - 1, downIsLargeBuilding);
        if (Object* part = buildingGenerator->CreateModularBuildingPart(kind, *generatedParts))
            part->SetLocalPosition(modulesHeight * static_cast<float>(storey) * Axis::Up);
    }
}

}  // namespace hamletry

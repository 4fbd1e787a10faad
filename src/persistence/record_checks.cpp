/*
 * Decides record by record whether saved data fits the world as it stands. The overloads share
 * helpers for ranges, list indices and free slots, and ask the live systems what is already
 * placed. The answers therefore depend on the order of restoring: a door needs its wall, grass its
 * vegetation slot and a person an entry among the spawned characters. The systems that a check
 * asks must exist before it is called.
 */
#include "persistence/record_checks.h"

#include "addons/vegetation/small_vegetation_addon_system.h"
#include "addons/walls/wall_decoration_system.h"
#include "characters/people/ai_manager.h"
#include "persistence/save_load_system.h"
#include "placement/props/small_prop_placement_system.h"
#include "world/grids/voxel_grid_3by3.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

// Compares each axis by itself, limits included. A NaN fails the comparison and so is refused too.
bool IsWithin(Vec3 value, Vec3 limit) { return glm::all(glm::lessThanEqual(glm::abs(value), limit)); }
bool IsRotation(Vec3 degrees) { return IsWithin(degrees, Vec3(720)); }
bool IsIndex(int index, const std::vector<Template>& list) { return index >= 0 && index < std::ssize(list); }

// The bounds come first, so that a slot outside the grid is refused before its voxel is looked up.
bool IsOpenSlot(Int3 slot) {
    return Grid3By3::InBounds(slot) && !TilePlacementSystem::TileExists(Grid3By3::VoxelOf(slot));
}

/// No further than a voxel from the slot's centre.
bool IsNear(Vec3 position, Int3 slot) {
    return IsWithin(position - Grid3By3::GetPositionFromSlotCoordinates(slot), LevelEditorComponent::TileSize);
}

}  // namespace

// A type with a generator is held to the editor's local bounds; any other needs a placer and
// coordinates inside the voxel grid. A type with neither is refused.
bool IsUsable(const LargeGridData& block) {
    const BlockType type = VoxelGrid3By3::Instance->GetBlockDataByIndex(block.blockDataIndex);
    if (SaveLoadSystem::Instance->GeneratorOf(type))
        return LevelEditorComponent::Instance->IsWithinLocalBounds(block.coords);
    return SaveLoadSystem::Instance->PlacerOf(type) && VoxelGrid3By3::InBounds(block.coords);
}

bool IsUsable(const SmallGridData& slot) {
    return SaveLoadSystem::Instance->IsSaveable(slot.slotData) && IsOpenSlot(slot.coords);
}

// The voxel that the wall faces must be empty: at (2, 0, 3) facing (1, 0, 0), a tile at (3, 0, 3)
// rules the record out.
bool IsUsable(const WallData& wall) {
    return (wall.wallType == DecorationType::Door || wall.wallType == DecorationType::Window) &&
           WallDecorationSystem::PlacedWallsDictGlobal.contains(wall.coords) &&
           LevelEditorComponent::yAngleFromDirection.contains(wall.facingDirection) &&
           !TilePlacementSystem::TileExists(wall.coords + wall.facingDirection);
}

// Only quarter turns pass: 270 and -90 do, 45 doesn't, and 810 is refused for its size. The empty
// slot list needs its own test, because `all_of` is true for an empty range.
bool IsUsable(const PlaceablePropData& prop) {
    const SmallPropPlacementSystem& props = *SmallPropPlacementSystem::Instance;
    const auto isFree = [&](Int3 slot) {
        return IsOpenSlot(slot) && IsNear(prop.position, slot) && !props.PropAt(slot);
    };
    return IsIndex(prop.index, props.placeablePropsList) && prop.yRotation % 90 == 0 &&
           IsRotation(Vec3(prop.yRotation)) && std::abs(prop.yPositionOffset) <= LevelEditorComponent::TileSize.y &&
           !prop.occupiedSlotsList.empty() && std::ranges::all_of(prop.occupiedSlotsList, isFree);
}

// The slot must hold vegetation already, so this can pass only once the slot's own content is in
// place.
bool IsUsable(const GrassData& grass) {
    const std::vector<Template>& plants = SmallVegetationAddonSystem::Instance->allGrassList;
    const auto bearsName = [&](const Template& plant) { return plant.Name().find(grass.name) != std::string::npos; };
    return IsIndex(grass.index, plants) && std::ranges::any_of(plants, bearsName) &&
           Grid3By3::Holds(grass.coords, SlotData::Vegetation) && IsNear(grass.position, grass.coords) &&
           IsRotation(grass.rotation) && IsWithin(grass.scale, Vec3(4));
}

bool IsUsable(const CharacterData& person) {
    // A doorstep may hang over the edge of the grid.
    const Vec3 half = Vec3(LevelEditorComponent::VoxelGridStatic->Dimensions()) * LevelEditorComponent::TileSize / 2.f;
    // Measuring from the grid's middle turns the range into one comparison: with 10 voxels of size
    // 1 on an axis, half is 5, and positions from -1 to 11 pass.
    return IsIndex(person.index, AIManager::Instance->charactersList) &&
           AIManager::Instance->SpawnedCharactersDict.Contains(person.initialCoords) &&
           IsWithin(person.position - half, half + LevelEditorComponent::TileSize) && IsRotation(person.rotation);
}

}  // namespace hamletry

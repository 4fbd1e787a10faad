/*
 * Keeps a building for each vertical run of this generator's tiles, registered in
 * `placedBuildingsDict` under the run's lowest cell. Placing or removing a tile destroys the
 * buildings of the runs concerned and makes new ones, and the start of a tile operation also
 * refreshes buildings nearby, whose facing and modules depend on their surroundings.
 * `DestroyBuilding` parks the old building in `goingBuildings`, where `Build` looks for storeys to
 * reuse, so the old one must be destroyed before its successor is built.
 */
#include "world/tiles/random_building_generator.h"

#include "engine/scene/scene.h"
#include "world/editor/level_editor_component.h"
#include "world/effects/tile_effects.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

bool StandsOnStone(Int3 cell) { return TilePlacementSystem::TileMatched(cell + Dir::Down, TileType::Stone); }

}  // namespace

void RandomBuildingGenerator::OnEnable() {
    Listen(TilePlacementSystem::OnTilePlaceOperationStartEvent, &RandomBuildingGenerator::UpdateBuildingsAround);
    Listen(TilePlacementSystem::OnTileRemoveOperationStartEvent, &RandomBuildingGenerator::UpdateBuildingsAround);
}

void RandomBuildingGenerator::PlaceTile(Int3 coords, Completion OnComplete) {
    const int below = GetHeight(coords, Dir::Down), above = GetHeight(coords, Dir::Up);
    // Leaves out the lowest cell of the joined run, which `CreateBuilding` clears itself. With two
    // tiles below y = 5 and one above, cells 4 to 6 are cleared here and a building of height 4
    // rises from y = 3.
    DestroyBuildings(coords + (below - 1) * Dir::Down, below + above);
    CreateBuilding(coords + below * Dir::Down, below + 1 + above);
    CompleteLater(coords, std::move(OnComplete), OnTilePlacedEvent);
    if (tileEffects) tileEffects->PlayPlaced(coords);
}

void RandomBuildingGenerator::RemoveTile(Int3 coords, Completion OnComplete) {
    const int below = GetHeight(coords, Dir::Down), above = GetHeight(coords, Dir::Up);
    // Parked buildings are found by their base cell, so when a run is split, the part that still
    // starts at the old base can take over storeys, and the part above the gap is made anew.
    DestroyBuildings(coords + below * Dir::Down, below + 1 + above);
    if (above > 0) CreateBuilding(coords + Dir::Up, above);
    if (below > 0) CreateBuilding(coords + below * Dir::Down, below);
    CompleteLater(coords, std::move(OnComplete), OnTileRemovedEvent);
    if (tileEffects) tileEffects->PlayRemoved(coords);
}

void RandomBuildingGenerator::CompleteLater(Int3 coords, Completion OnComplete, Event<Int3>& announcement) {
    // The event is captured by reference, so it must outlive the delay. The completion runs before
    // the announcement.
    Invoke(0.1f, [coords, OnComplete = std::move(OnComplete), &announcement] {
        if (OnComplete) OnComplete();
        announcement.Raise(coords);
    });
}

// Counts matching tiles from the next cell on, without `coords` itself, so it works the same
// whether or not that cell is filled yet.
int RandomBuildingGenerator::GetHeight(Int3 coords, Int3 direction) const {
    int height = 0;
    while (TilePlacementSystem::TileMatched(coords + (height + 1) * direction, tileType)) ++height;
    return height;
}

// An empty result also selects the template variant in `TemplateFor`, so it differs from a yaw of
// 0.
std::optional<float> RandomBuildingGenerator::CalculateRotationY(Int3 base) const {
    const auto standing = placedBuildingsDict.find(base);
    if (standing != placedBuildingsDict.end() &&
        standing->second->GetBuildingType() == RandomBuilding::BuildingType::Modular)
        return 0;
    if (!StandsOnStone(base)) return std::nullopt;
    const std::pair<Int3, float> sides[] = {{Dir::Left, -90}, {Dir::Right, 90}, {Dir::Forward, 0}, {Dir::Back, 180}};
    // A side counts when it has stone beneath and no tile on it, and the first such side wins.
    // With the left side taken and both right and forward free, the yaw is 90.
    for (const auto& [side, yaw] : sides)
        if (StandsOnStone(base + side) && !TilePlacementSystem::TileExists(base + side)) return yaw;
    return std::nullopt;
}

const Template& RandomBuildingGenerator::TemplateFor(std::optional<float> facing) const {
    using enum RandomBuilding::Variant;
    for (const Template& building : randomBuildingsArray)
        if (building.Get<RandomBuilding>()->variant == (facing ? StoneVariant : LargeBuildingVariant)) return building;
    // Reached when no template has the wanted variant; `at` throws if the array is empty.
    return randomBuildingsArray.at(0);
}

void RandomBuildingGenerator::CreateBuilding(Int3 base, int height) {
    DestroyBuilding(base);
    const auto facing = CalculateRotationY(base);
    Build(base, height, facing, facing.value_or(0) + yRotationOffset);
}

void RandomBuildingGenerator::Build(Int3 base, int height, std::optional<float> facing, float yaw) {
    RandomBuilding* going = TakeGoingBuilding(base, yaw);
    Scene::Build([&] {
        Object& object = TemplateFor(facing).Instantiate(graphicsParent.Get());
        // In its place before it is made, so that the storeys it takes over from the building before it stay where
        // they stand.
        object.SetLocalPosition(LevelEditorComponent::VoxelPosition(base)).SetLocalRotation(Yaw(yaw));
        object.SetLocalScale(defaultBuildingScale);
        auto& building = *object.Get<RandomBuilding>();
        building.Init(*this);
        building.CreateBuilding(base, height, going);
        placedBuildingsDict[base] = building;
    });
}

void RandomBuildingGenerator::DestroyBuilding(Int3 base) {
    const auto building = placedBuildingsDict.extract(base);
    if (!building) return;
    building.mapped()->Owner().Destroy();
    // The reference is kept past `Destroy` so that a building made soon after on the same base can
    // still take over storeys.
    goingBuildings[base] = building.mapped();
}

RandomBuilding* RandomBuildingGenerator::TakeGoingBuilding(Int3 base, float yaw) {
    // The entry is taken out even if the building turns out to be unusable, so it is offered once
    // at most.
    const auto going = goingBuildings.extract(base);
    if (!going || !going.mapped()) return nullptr;
    const Object& object = going.mapped()->Owner();
    // Storeys are reused only where nothing would have to move: a building that turns from yaw 90
    // to 0 is made from scratch.
    const bool inPlace = object.Parent() == graphicsParent.Get() &&
                         object.LocalPosition() == LevelEditorComponent::VoxelPosition(base) &&
                         object.LocalRotation() == Yaw(yaw) && object.LocalScale() == defaultBuildingScale;
    return inPlace ? going.mapped().Get() : nullptr;
}

// The registry runs ahead of the queue, so any voxel of a run may still be the base of an earlier building.
void RandomBuildingGenerator::DestroyBuildings(Int3 lowest, int count) {
    for (int storey = 0; storey < count; ++storey) DestroyBuilding(lowest + storey * Dir::Up);
}

void RandomBuildingGenerator::UpdateBuildingsAround(Int3 coords) {
    // Drops entries whose building no longer exists. A base on which nothing is built again would
    // otherwise keep its entry.
    std::erase_if(goingBuildings, [](const auto& going) { return !going.second; });
    // A tile of this generator at once replaces the buildings of the runs that it joins or splits, so they are left
    // to it.
    const bool ownTile = TilePlacementSystem::Instance && TilePlacementSystem::Instance->RunningGenerator() == this;
    if (!ownTile || GetHeight(coords, Dir::Up) == 0) TryUpdatingBuilding(coords + Dir::Up);
    // This is the base of the run that ends just below the cell; whether its top is open depends
    // on what the cell holds.
    if (!ownTile) TryUpdatingBuilding(coords + GetHeight(coords, Dir::Down) * Dir::Down);
    // A building beside the cell may face it only while it is free. One a level higher may face
    // that way only if the cell holds stone, which is then the ground next to it.
    for (const Int3 level : {Int3(0), Dir::Up})
        for (const Int3 side : {Dir::Left, Dir::Right, Dir::Forward, Dir::Back})
            TryUpdatingBuilding(coords + side + level);
}

void RandomBuildingGenerator::TryUpdatingBuilding(Int3 base) {
    const auto standing = placedBuildingsDict.find(base);
    if (standing == placedBuildingsDict.end()) return;
    // Height and facing are read before `DestroyBuilding`, which takes out the entry that
    // `standing` points to and that `CalculateRotationY` looks up.
    const int height = standing->second->GetHeight();
    const auto facing = CalculateRotationY(base);
    DestroyBuilding(base);
    Build(base, height, facing, facing.value_or(0));
}

Object* RandomBuildingGenerator::CreateModularBuildingPart(BuildingModuleInfo kind, Object& parent) const {
    // Indexed by the enum's value, so the order here must follow the order of
    // `BuildingModuleInfo`.
    const Template* const byKind[] = {&topPiece,
                                      &bottompiece,
                                      &midPiece,
                                      &fullPiece,
                                      &midPieceWhenDownIsLargeBuilding,
                                      &fullPieceWhenDownIsLargeBuilding};
    const Template& part = *byKind[static_cast<int>(kind)];
    // An unset template yields null, and the storey then stays without a part.
    return part ? &part.Instantiate(&parent) : nullptr;
}

}  // namespace hamletry

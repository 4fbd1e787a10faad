/*
 * Keeps plants in step with the free floor of the small grid. Changes of tiles and slots clear old
 * plants and ask for a graphics update, and UpdateGraphics then removes a plant, grows one or
 * leaves the slot as it is. During a hold it only notes the slot, and the release runs the same
 * decision later. The kind recorded for each planted slot steers what its neighbours grow next.
 */
#include "addons/vegetation/small_vegetation_addon_system.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/effects/graphical_object_effects.h"
#include "world/grids/ground_plan.h"

namespace hamletry {

using enum SlotData;

namespace {

Vec3 RandomlyMirroredScale() { return Random.Pick(std::array{Vec3(-1, 1, 1), Vec3(1, 1, 1), Vec3(1, 1, -1)}); }

}  // namespace

void SmallVegetationAddonSystem::OnCreate() {
    if (!Instance) Instance = this;
    graphicsParent = Owner().AddChild("Random Veg Graphics");
}

// The floor inside the new tile is lost to plants, while the voxel above it may have gained
// ground.
void SmallVegetationAddonSystem::TilePlacementSystem_OnTilePlaced(Int3 voxel, TileType) {
    ClearFloor(voxel);
    UpdateRandomVegetationAtVoxel(voxel + Dir::Up);
}

// The reverse of placing: plants above lose their ground, and the voxel that the tile filled may
// now grow some.
void SmallVegetationAddonSystem::TilePlacementSystem_OnTileRemoved(Int3 voxel, TileType) {
    ClearFloor(voxel + Dir::Up);
    UpdateRandomVegetationAtVoxel(voxel);
}

void SmallVegetationAddonSystem::OnGrid3By3SlotDataChanged(Int3 slot, SlotData oldData, SlotData newData) {
    if (oldData == Vegetation && newData != Vegetation) return RemoveRandomVegetation(slot);
    if (newData != Empty) return;
    for (const Int3 influenced : GetInfluencesSlots(slot, oldData, newData)) {
        // The slot is marked before it has a piece; the update requested next plants one.
        if (SlotIsCompatible(influenced)) Grid3By3::AddData(influenced, Vegetation);
        Grid3By3::AddGraphicsUpdateInfoToDictionary(influenced);
    }
}

void SmallVegetationAddonSystem::OnEnable() {
    Listen(HeldGrowth::OnPlantsDue, [this] {
        // The hold is already lifted when this event is raised, so UpdateGraphics decides here and
        // does not queue the slot again.
        for (const Int3 slot : heldSlots.Take()) UpdateGraphics(slot);
    });
}

void SmallVegetationAddonSystem::UpdateGraphics(Int3 slot) {
    if (HeldGrowth::held) {
        heldSlots.Add(slot);
        return;
    }
    if (!RandomVegetationIsAllowed(slot)) {
        // Without this test, OnGrassRemoved_EventWithData would be raised for each bare slot that
        // is refused.
        if (smallVegetationTypeDict.contains(slot)) RemoveRandomVegetation(slot);
    } else if (!HasPiece(slot)) {
        const VegetationTypeSO* suggested = SelectRecommendedRandomVegetation(slot);
        Grow(slot, suggested ? *suggested : *Random.Pick(smallVegetations));
    }
}

void SmallVegetationAddonSystem::ReplaceRandomGrassWithSpecific(int index, const std::string& name, Int3 coord,
                                                                Vec3 position, Vec3 rotation, Vec3 scale) {
    const auto bearsName = [&](const Template& plant) { return plant.Name().find(name) != std::string::npos; };
    // Also turns away the index −1, which Grow reports for a template outside the list.
    if (!HasPiece(coord) || index < 0 || index >= std::ssize(allGrassList)) return;
    if (std::ranges::none_of(allGrassList, bearsName)) return;
    // Must come first, since Plant overwrites the slot's entry and the old piece could no longer
    // be found through it.
    DestroyPiece(coord);
    Plant(allGrassList[index], coord, position, rotation, scale);
}

// Looks at pieces and not at grid data, because a slot can be marked as Vegetation before anything
// is planted there. An entry with an empty reference counts as no piece.
bool SmallVegetationAddonSystem::HasPiece(Int3 slot) const {
    const Ref<Object>* piece = placedGraphicsDict.Find(slot);
    return piece && *piece;
}

// A kind is listed once for each neighbour that bears it, so the size of the result is the number
// of planted neighbours.
std::vector<const VegetationTypeSO*> SmallVegetationAddonSystem::KindsAround(Int3 slot) const {
    std::vector<const VegetationTypeSO*> kinds;
    const auto look = [&](Int3 offset) {
        if (const auto found = smallVegetationTypeDict.find(slot + offset); found != smallVegetationTypeDict.end())
            kinds.push_back(found->second);
    };
    for (int i = 0; i < 4; ++i) {
        look(LevelEditorComponent::Neighbours[i]);
        if (considerDiagonalNeighbours) look(LevelEditorComponent::DiagonalNeighbours[i]);
    }
    return kinds;
}

const VegetationTypeSO* SmallVegetationAddonSystem::SelectRecommendedRandomVegetation(Int3 slot) const {
    VegetationTypeSO::WeightedVegetation best;
    // Each neighbour makes one draw and the heaviest wins; on a tie the earlier one stays. Draws
    // of 2, 5 and 5 give the second. A kind found on three sides gets three draws.
    for (const VegetationTypeSO* neighbour : KindsAround(slot))
        if (const auto drawn = neighbour->SelectVegetationBasedOnWeight(); drawn.weight > best.weight) best = drawn;
    return best.vegetationType;
}

// The slots with most plants around them go first, so that clusters spread into the new ground.
void SmallVegetationAddonSystem::UpdateRandomVegetationAtVoxel(Int3 voxel) const {
    auto slots = FloorSlots(voxel);
    // Slots with 0, 2 and 1 planted neighbours are requested in the order 2, 1, 0; equal ones keep
    // their order.
    std::ranges::stable_sort(slots, std::greater(), [this](Int3 slot) { return KindsAround(slot).size(); });
    for (const Int3 slot : slots) Grid3By3::AddGraphicsUpdateInfoToDictionary(slot);
}

void SmallVegetationAddonSystem::Grow(Int3 slot, const VegetationTypeSO& kind) {
    if (kind.graphicsTemplates.empty()) return Log::Error("No graphics found for {}", kind.name);
    const Template& plant = kind.GetGraphicsToSpawn();
    const Vec3 position = Grid3By3::GetPositionFromSlotCoordinates(slot) + yOffset * Axis::Up;
    const Vec3 rotation(0, randomlyRotate ? 90 * Random.Range(0, 4) : 0, 0);
    const Vec3 scale = randomlyMirror ? RandomlyMirroredScale() : Vec3(1);
    Object& piece = Plant(plant, slot, position, rotation, scale);

    const auto listed = std::ranges::find(allGrassList, plant);
    const int index = listed == allGrassList.end() ? -1 : static_cast<int>(listed - allGrassList.begin());
    // Carries the values the piece was planted with, so that ReplaceRandomGrassWithSpecific can
    // set up the same piece again.
    OnGrassAdded_EventWithData.Raise(index, plant.Name(), slot, position, rotation, scale);
    if (graphicsEffects) graphicsEffects->PlaceAnimated(piece);
    // From here on the slot suggests its kind to neighbours that are decided later.
    smallVegetationTypeDict[slot] = &kind;
    // Starts no further round, as OnGrid3By3SlotDataChanged acts only when a slot loses its
    // vegetation or becomes empty.
    Grid3By3::AddData(slot, Vegetation);
}

Object& SmallVegetationAddonSystem::Plant(const Template& plant, Int3 slot, Vec3 position, Vec3 rotation, Vec3 scale) {
    Object& piece = plant.Instantiate(graphicsParent.Get());
    placedGraphicsDict[slot] = piece.SetLocalPosition(position).SetLocalRotation(Euler(rotation)).SetLocalScale(scale);
    return piece;
}

void SmallVegetationAddonSystem::ClearFloor(Int3 voxel) {
    for (const Int3 slot : FloorSlots(voxel)) RemoveRandomVegetation(slot);
}

void SmallVegetationAddonSystem::RemoveRandomVegetation(Int3 slot) {
    DestroyPiece(slot);
    smallVegetationTypeDict.erase(slot);
    // When something else has already taken over the slot, its data must stay; only the plant and
    // its kind are dropped.
    if (Grid3By3::Holds(slot, Vegetation)) Grid3By3::RemoveData(slot);
    OnGrassRemoved_EventWithData.Raise(slot);
}

}  // namespace hamletry

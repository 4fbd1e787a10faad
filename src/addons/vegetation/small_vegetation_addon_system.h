#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "addons/shared/held_growth.h"
#include "addons/shared/small_grid_addon_base.h"
#include "addons/vegetation/vegetation_type_so.h"

namespace hamletry {

/// Grows grass and flowers on every free floor slot that its rules allow. A slot takes a kind that its neighbours
/// suggest, so kinds grow in clusters.
class SmallVegetationAddonSystem : public SmallGridAddonBase {
public:
    static inline Ref<SmallVegetationAddonSystem> Instance;
    /// The template's index in `allGrassList` (−1 when absent) and its name; the slot; the piece's local position,
    /// Euler angles and scale.
    static inline Event<int, const std::string&, Int3, Vec3, Vec3, Vec3> OnGrassAdded_EventWithData;
    /// Also for a slot in which nothing grew.
    static inline Event<Int3> OnGrassRemoved_EventWithData;

    std::vector<Template> allGrassList;  ///< A template's place in this list is its index in save files.
    std::vector<const VegetationTypeSO*> smallVegetations;  ///< Drawn from when no neighbour suggests a kind.
    bool considerDiagonalNeighbours = false, randomlyRotate = false, randomlyMirror = false;
    float yOffset = 0;
    Ref<GraphicalObjectEffects> graphicsEffects;  ///< Optional.

    std::unordered_map<Int3, const VegetationTypeSO*> smallVegetationTypeDict;

    SmallVegetationAddonSystem() { thisData = SlotData::Vegetation; }

    /// Swaps a slot's piece for a saved one, without an event. Does nothing for a slot without a piece, or for an index
    /// or a name that no template has.
    void ReplaceRandomGrassWithSpecific(int index, const std::string& name, Int3 coord, Vec3 position, Vec3 rotation,
                                        Vec3 scale);

    void TilePlacementSystem_OnTilePlaced(Int3 voxel, TileType) override;
    void TilePlacementSystem_OnTileRemoved(Int3 voxel, TileType) override;
    void OnGrid3By3SlotDataChanged(Int3 slot, SlotData oldData, SlotData newData) override;
    void UpdateGraphics(Int3 slot) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool RandomVegetationIsAllowed(Int3 slot) const { return Grid3By3::InBounds(slot) && SlotIsCompatible(slot); }
    bool HasPiece(Int3 slot) const;
    std::vector<const VegetationTypeSO*> KindsAround(Int3 slot) const;
    const VegetationTypeSO* SelectRecommendedRandomVegetation(Int3 slot) const;
    void UpdateRandomVegetationAtVoxel(Int3 voxel) const;
    void Grow(Int3 slot, const VegetationTypeSO& kind);
    Object& Plant(const Template& plant, Int3 slot, Vec3 position, Vec3 rotation, Vec3 scale);
    void ClearFloor(Int3 voxel);
    void RemoveRandomVegetation(Int3 slot);

    /// Slots whose grass waits for the end of a hold.
    HeldSlots heldSlots;
};

}  // namespace hamletry

#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "world/tiles/random_building.h"
#include "world/tiles/tile_generator_base.h"

namespace hamletry {

/// Merges each vertical run of its tiles into one building, which faces an open side of the terrace it stands on.
/// An operation completes 0.1 s after it starts, and is announced twice.
class RandomBuildingGenerator : public TileGeneratorBase {
public:
    enum class BuildingModuleInfo {
        Top = 0,
        Bottom = 1,
        Mid = 2,
        TopBottom = 3,
        BottomIfDownIsLargeBuilding = 4,
        TopBottomIfDownIsLargeBuilding = 5,
    };

    /// Each carries a `RandomBuilding`. The first of each variant is used, and the very first for a missing variant.
    std::vector<Template> randomBuildingsArray;
    Template fullPiece, topPiece, midPiece, bottompiece;
    Template fullPieceWhenDownIsLargeBuilding, midPieceWhenDownIsLargeBuilding;
    float yRotationOffset = 0;
    Vec3 defaultBuildingScale{1};

    /// By the lowest voxel of each run.
    std::unordered_map<Int3, Ref<RandomBuilding>> placedBuildingsDict;

    void PlaceTile(Int3 coords, Completion OnComplete) override;
    void RemoveTile(Int3 coords, Completion OnComplete) override;
    /// Null when the module's template is not set.
    Object* CreateModularBuildingPart(BuildingModuleInfo kind, Object& parent) const;

private:
    void OnEnable() override;

    /// How many tiles of this type follow a voxel in a direction.
    int GetHeight(Int3 coords, Int3 direction) const;
    /// The yaw towards an open side, if there is one.
    std::optional<float> CalculateRotationY(Int3 base) const;
    const Template& TemplateFor(std::optional<float> facing) const;
    void CreateBuilding(Int3 base, int height);
    void Build(Int3 base, int height, std::optional<float> facing, float yaw);
    void DestroyBuilding(Int3 base);
    /// The building destroyed at `base` in this frame, when a new one would stand exactly where it stands.
    RandomBuilding* TakeGoingBuilding(Int3 base, float yaw);
    void DestroyBuildings(Int3 lowest, int count);
    void UpdateBuildingsAround(Int3 coords);
    void TryUpdatingBuilding(Int3 base);
    void CompleteLater(Int3 coords, Completion OnComplete, Event<Int3>& announcement);

    /// Destroyed buildings, by their base, until the end of the frame: a building that replaces one may take over its
    /// storeys.
    std::unordered_map<Int3, Ref<RandomBuilding>> goingBuildings;
};

}  // namespace hamletry

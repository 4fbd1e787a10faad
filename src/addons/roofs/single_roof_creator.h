#pragma once

#include "engine/scene/component.h"

namespace hamletry {

class RoofAddonSystem;

/// Puts up and takes down roofs that are one voxel wide. Every voxel given is a building, below the roof.
class SingleRoofCreator : public Component {
public:
    Ref<RoofAddonSystem> roofPlacementSystem;

    /// The voxel lies in no two-by-two block.
    bool SingleRoofCompatibility(Int3 building) const;

    /// Over the whole connected top; false when the top is refused.
    bool CreateSingleRoofLargeBuilding(Int3 building) const;
    void RemoveSingleRoofLargeBuilding(Int3 building) const;

    /// Over this voxel alone; false when something stands on it.
    bool CreateSingleRoofRandomBuilding(Int3 building) const;
    void RemoveSingleRoofRandomBuilding(Int3 building) const;
};

}  // namespace hamletry

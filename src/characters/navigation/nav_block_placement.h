#pragma once

#include <unordered_map>

#include "engine/scene/template.h"

namespace hamletry {

/// Gives every base tile its navigation blocks, in a container at the voxel's centre.
class NavBlockPlacement : public Component {
public:
    Template stoneContainerTemplate, buildingContainerTemplate;
    std::unordered_map<Int3, Ref<Object>> placedNavBlockContainersDict;

private:
    void OnEnable() override;
    void AddContainer(Int3 voxel);
    void RemoveContainer(Int3 voxel);
};

}  // namespace hamletry

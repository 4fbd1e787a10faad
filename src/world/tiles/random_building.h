#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace hamletry {

class RandomBuildingGenerator;

/// One vertical run of random-building tiles: a tower made for its height, or a stack of modules.
/// Its origin is the centre of its lowest voxel, and its front looks along +z.
class RandomBuilding : public Component {
public:
    enum class Variant { StoneVariant = 0, LargeBuildingVariant = 1 };
    enum class BuildingType { Tower = 0, Modular = 1 };

    Variant variant = Variant::StoneVariant;
    std::vector<Template> heightWiseTemplatesArray;  ///< Entry h − 1 is the tower of height h.
    Vec3 heightWiseBuildingPositionOffset{0}, modularBuildingPositionOffset{0};
    float modulesHeight = 3.2f;

    void Init(RandomBuildingGenerator& generator) { buildingGenerator = &generator; }
    /// Replaces the building's parts.
    void CreateBuilding(Int3 baseCoords, int storeys);

    Variant GetVariant() const { return variant; }
    int GetHeight() const { return height; }
    BuildingType GetBuildingType() const { return buildingType; }

private:
    void CreateModularBuilding(bool aboveIsNotBuilding, Int3 baseCoords);

    BuildingType buildingType = BuildingType::Tower;
    int height = 1;
    Ref<Object> generatedParts;
    RandomBuildingGenerator* buildingGenerator = nullptr;  ///< An ancestor's component, so it outlives the building.
};

}  // namespace hamletry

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
    /// Replaces the building's parts. `going` is a building that stood just where this one stands and is being
    /// destroyed: from the lowest storey up, this one takes over its storeys for as long as they are the ones it would
    /// make, so that a storey more or less costs what one storey costs.
    void CreateBuilding(Int3 baseCoords, int storeys, RandomBuilding* going = nullptr);

    Variant GetVariant() const { return variant; }
    int GetHeight() const { return height; }
    BuildingType GetBuildingType() const { return buildingType; }

private:
    void CreateModularBuilding(bool aboveIsNotBuilding, Int3 baseCoords, RandomBuilding* going);
    /// Takes over the alike lowest storeys of a modular building, and says how many.
    int TakeOverStoreys(RandomBuilding& going);

    BuildingType buildingType = BuildingType::Tower;
    int height = 1;
    bool openTop = false, onLargeBuilding = false;  ///< Of a modular building: with its height they choose its modules.
    Ref<Object> generatedParts;
    std::vector<Ref<Object>> modules;                      ///< Of a modular building, from the lowest storey.
    RandomBuildingGenerator* buildingGenerator = nullptr;  ///< An ancestor's component, so it outlives the building.
};

}  // namespace hamletry

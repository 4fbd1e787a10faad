#pragma once

#include "engine/scene/template.h"

namespace hamletry {

class SimpleMeshGenerator;
class TableEnvironment;

/// Assembles the glass tank and its frame around the water, and sets the table under them.
///
/// Glass pieces hang one unit down from their origin and face inward. Frame pieces are centred on theirs and face
/// outward. Sides are one unit long in x, and uprights one unit high.
class ContainerGenerator : public Component {
public:
    Ref<SimpleMeshGenerator> _generator;
    Ref<TableEnvironment> _table;
    Template _glassCornerTopTemplate, _glassCornerMidTemplate, _glassSideTopTemplate, _glassSideMidTemplate;
    Template _frameTopCornerTemplate, _frameTopSideTemplate, _frameBottomCornerTemplate, _frameBottomSideTemplate;
    Template _frameVerticalTemplate;
    float _glassCornerThickness = 0;  ///< How far a corner reaches along each side.
    float _glassThickness = 0;
    float _frameCornerModelHeight = 0, _frameCornerModelHalfWidth = 0;
    float _frameHorizontalPivotOffset = 0, _frameVerticalPivotOffset = 0;
    float _frameHeight = 0;
    float _glassHeightAboveWater = 0;
    float _waterBoundariesEpsilon = 0;  ///< Added to the water's size; after the first build, the water's retraction.

    void RegenerateContainer();

private:
    void OnEnable() override { RegenerateContainer(); }

    void GenerateContainer();
    void GenerateGlass(Vec3 center, Vec3 size);
    void GenerateFrame(Vec3 topCenter, Vec3 size);
};

}  // namespace hamletry

#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace hamletry {

class ContainerGenerator;

/// The box of water that the town stands in. It grows and shrinks with the town, down to a minimum square.
class SimpleMeshGenerator : public Component {
public:
    enum class Face { Front = 0, Right = 1, Back = 2, Left = 3, Top = 4, Bottom = 5 };

    Ref<ContainerGenerator> _containerGenerator;
    Vec3 Dimensions{1};  ///< Width, depth and length.
    Int3 _resolution{1};
    Vec3 CenterOffset{0};  ///< Of the surface's centre from `StartingCenter`.
    Vec3 StartingCenter{0};
    float MinimumDimension = 1;
    float EdgeRetraction = 0;  ///< Keeps the water clear of the glass.
    float WaterStartLevel = 0;
    std::optional<Material> _waterSurfaceMaterial, _waterFloorMaterial, _waterSidesMaterial;
    Material _defaultMeshMaterial;
    float _textureScale = 12;  ///< The size of one repeat of the surface's texture.
    float _resolutionCoefficient = 1;
    bool _hasWaterBorder = false;

    /// The centre of the surface.
    Vec3 SurfaceCenter() const;

    /// Builds the water anew at its present size.
    void RegenerateWater();
    void ToggleWaterBorder();

    /// For designers: each moves one side by a voxel. A side is never shrunk past the opposite one.
    void ExpandWaterForward() { RecalculateWaterBounds(Axis::Forward, 1); }
    void ExpandWaterBack() { RecalculateWaterBounds(Axis::Back, 1); }
    void ExpandWaterRight() { RecalculateWaterBounds(Axis::Right, 1); }
    void ExpandWaterLeft() { RecalculateWaterBounds(Axis::Left, 1); }
    void ShrinkForward() { RecalculateWaterBounds(Axis::Forward, -1); }
    void ShrinkBack() { RecalculateWaterBounds(Axis::Back, -1); }
    void ShrinkRight() { RecalculateWaterBounds(Axis::Right, -1); }
    void ShrinkLeft() { RecalculateWaterBounds(Axis::Left, -1); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateWater(bool borderUpdate);
    void RegenerateWater(Vec3 dimensions, Vec3 offset);
    void RecalculateWaterBounds(Vec3 side, float voxels);
    Int3 CalculatedResolution(Vec3 dimensions) const;
    void GenerateWater();
    void AddFace(const char* name, Face face, Vec3 position, Vec3 normal, Vec3 right,
                 const std::optional<Material>& material);

    std::optional<Bounds> previousBounds;  ///< The tile bounds that the water fits; none while it fits no town.
};

}  // namespace hamletry

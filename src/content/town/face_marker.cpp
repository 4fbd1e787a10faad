#include "content/town/face_marker.h"

#include "content/kit/kit.h"
#include "content/town/feedback.h"
#include "engine/scene/scene.h"
#include "interface/surroundings/container_generator.h"
#include "interface/surroundings/simple_mesh_generator.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {
namespace {

/// Just clear of a wall's trim, in voxels from the centre.
constexpr float FaceDistance = 0.555f;
/// Half the width of the tile to come, just short of its neighbours.
constexpr float Reach = 0.47f;

/// An edge of a tile round the origin, from its upper right front corner.
Model Edge(Vec3 along, float thickness) {
    const Vec3 corner(Reach), half(thickness / 2);
    return Slab(corner - 2 * Reach * along - half, corner + half, Color());
}

Model FaceEdges(float thickness) {
    const Model square = Edge(Axis::Up, thickness).Paired() + Edge(Axis::Right, thickness).Paired(Axis::Up);
    return square.At((FaceDistance - Reach) * Axis::Forward);
}

Model TileEdges(float thickness) {
    return (Edge(Axis::Up, thickness) + Edge(Axis::Right, thickness).Paired(Axis::Up)).Around(4).At(Axis::Forward);
}

/// A dark contour keeps pale edges clear against foam and plaster.
MeshPtr Contoured(Model edges(float thickness)) {
    return (edges(0.05f).Painted(Color::Hex(0x4A3324)).InsideOut() + edges(0.03f)).Build();
}

/// Solid edges, and a pale sheet on the face that the cursor is on.
Object& AddOutline(Object& parent, std::string name, MeshPtr edges) {
    static const MeshPtr sheet =
        Panel(RectOutline(Vec2(-Reach), Vec2(Reach)), Color().WithAlpha(0.6f)).At(FaceDistance * Axis::Forward).Build();
    Object& outline = parent.AddChild(std::move(name));
    AddHighlight(outline, std::move(edges)).Highlight(AllowedColor.WithAlpha(1));
    AddHighlight(outline.AddChild("Sheet"), sheet);
    return outline;
}

/// Keeps the outline of a tile to come clear of the tank's glass and frame, which stand just outside its water. A tile
/// may be built beyond them, and the tank then grows round it; meanwhile its outline is cut back to their outer side.
class TankClearance : public Component {
public:
    Ref<Object> outline;

private:
    /// Beyond the outline's edges: their dark contour, and a little air.
    static constexpr float Clearance = 0.12f;

    void OnStart() override { tank = Scene::Root().GetInChildren<ContainerGenerator>(); }

    void OnLateUpdate() override {
        const auto& face = LevelEditorComponent::CurrentFaceData;
        const std::optional<Bounds> cut =
            tank && face && outline->IsActive() ? CutBack(face->facingVoxelCoordinate) : std::nullopt;
        if (!cut) return Place(Vec3(1), Vec3(0));
        const Object& frame = *outline->Parent();
        const Vec3 a = frame.InverseTransformPoint(cut->min), b = frame.InverseTransformPoint(cut->max);
        const Vec3 scale = glm::abs(b - a) / (2 * Reach);
        Place(scale, (a + b) / 2.f - scale * Axis::Forward);
    }

    /// The part of the tile to come that lies clear of the glass and the frame, when that is not all of it.
    std::optional<Bounds> CutBack(Int3 voxel) {
        const Vec3 tile = LevelEditorComponent::TileSize, center = LevelEditorComponent::VoxelPosition(voxel);
        Bounds outlined = Bounds::Around(center, 2 * Reach * tile + 2 * Clearance);
        const SimpleMeshGenerator& water = *tank->_generator;
        const Vec3 middle = water.SurfaceCenter(), inner = water.Dimensions / 2.f;
        const Bounds& walls = Footprint();
        if (outlined.min.y >= walls.max.y) return std::nullopt;
        // Beyond the water on one side or two: the side that needs the smaller cut gives way.
        std::optional<std::pair<float, int>> cut;
        for (const int axis : {0, 2}) {
            const float away = std::abs(center[axis] - middle[axis]);
            const float overlap = walls.Extents()[axis] - (away - outlined.Extents()[axis]);
            if (overlap <= 0) return std::nullopt;
            if (away > inner[axis] && (!cut || overlap < cut->first)) cut = {overlap, axis};
        }
        if (!cut) return std::nullopt;
        const auto [overlap, axis] = *cut;
        if (overlap > outlined.Size()[axis] - tile[axis] / 2) return std::nullopt;
        if (center[axis] > middle[axis])
            outlined.min[axis] += overlap;
        else
            outlined.max[axis] -= overlap;
        return Bounds{outlined.min + Clearance, outlined.max - Clearance};
    }

    /// Round the glass and the frame, measured again whenever the tank has been rebuilt.
    const Bounds& Footprint() {
        const SimpleMeshGenerator& water = *tank->_generator;
        const std::pair measuredFor{water.SurfaceCenter(), water.Dimensions};
        if (std::exchange(footprintFor, measuredFor) == measuredFor) return footprint;
        footprint = Bounds::Around(water.SurfaceCenter(), Vec3(0));
        for (const MeshRenderer* piece : tank->Owner().GetAllInChildren<MeshRenderer>()) {
            if (piece->Owner().IsDoomed()) continue;  // of the tank before it was rebuilt
            const Bounds bounds = piece->GetMesh()->CalculateBounds().Transformed(piece->Owner().LocalToWorld());
            footprint.Encapsulate(bounds.min);
            footprint.Encapsulate(bounds.max);
        }
        return footprint;
    }

    void Place(Vec3 scale, Vec3 position) const {
        if (outline->LocalScale() != scale || outline->LocalPosition() != position)
            outline->SetLocalScale(scale).SetLocalPosition(position);
    }

    Ref<ContainerGenerator> tank;
    Bounds footprint;
    std::pair<Vec3, Vec3> footprintFor{Vec3(0), Vec3(0)};
};

/// While a click takes away, the face marker's edges wear the colour of what is already there, so that removing reads
/// apart from building at a glance.
class RemovingTint : public Component {
public:
    std::vector<Ref<HighlightObject>> edges;

private:
    void OnLateUpdate() override {
        const bool removing = LevelEditorComponent::CurrentPlaceMode != PlaceMode::Place;
        if (std::exchange(tinted, removing) == removing) return;
        for (const auto& edge : edges) edge->Highlight((removing ? AlreadyExistsColor : AllowedColor).WithAlpha(1));
    }

    bool tinted = false;
};

Object& AddCross(Object& parent) {
    const Model bar = Beam({-0.3f, -0.3f, FaceDistance}, {0.3f, 0.3f, FaceDistance}, Vec2(0.1f), Color());
    HighlightObject& cross = AddHighlight(parent.AddChild("Cross"), bar.Paired().Build());
    cross.Highlight(NotAllowedColor);
    return cross.Owner();
}

}  // namespace

MouseFaceHighlighter BuildFaceMarker(Object& parent) {
    MouseFaceHighlighter marker;
    marker.highlightScaleParent = parent.AddChild("Face marker");
    marker.highlightToFaceRotator = marker.highlightScaleParent->AddChild("Face");
    marker.normalModel = marker.highlightToFaceRotator->AddChild("Allowed");
    static const MeshPtr tile = Contoured(TileEdges), frame = Contoured(FaceEdges);
    marker.voxelHighlightModel = AddOutline(*marker.normalModel, "Tile outline", tile);
    marker.doorWindowHighlightModel = AddOutline(*marker.normalModel, "Frame", frame);
    marker.crossModel = AddCross(*marker.highlightToFaceRotator);
    marker.highlightScaleParent->Add<TankClearance>().outline = marker.voxelHighlightModel;
    marker.highlightScaleParent->Add<RemovingTint>().edges = {*marker.voxelHighlightModel->Get<HighlightObject>(),
                                                              *marker.doorWindowHighlightModel->Get<HighlightObject>()};
    marker.EnableTileHighlight();
    marker.DisableHighlight();
    return marker;
}

}  // namespace hamletry

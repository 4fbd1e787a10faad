#include "content/town/face_marker.h"

#include "content/kit/kit.h"
#include "content/town/feedback.h"
#include "world/effects/removal_marker.h"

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

Object& AddCross(Object& parent) {
    const Model bar = Beam({-0.3f, -0.3f, FaceDistance}, {0.3f, 0.3f, FaceDistance}, Vec2(0.1f), Color());
    HighlightObject& cross = AddHighlight(parent.AddChild("Cross"), bar.Paired().Build());
    cross.Highlight(NotAllowedColor);
    return cross.Owner();
}

/// The twelve edges of a box round the origin.
Model Cage(Vec3 half, float thickness) {
    Model cage;
    for (int along = 0; along < 3; ++along)
        for (const float u : {-1.f, 1.f})
            for (const float v : {-1.f, 1.f}) {
                Vec3 centre(0), size(thickness);
                centre[(along + 1) % 3] = u * half[(along + 1) % 3];
                centre[(along + 2) % 3] = v * half[(along + 2) % 3];
                size[along] = 2 * half[along] + thickness;
                cage += Slab(centre - size / 2.f, centre + size / 2.f, Color());
            }
    return cage;
}

/// A cage round what a click would take, held a little off it, with a faint glassy fill: unlike building's flat
/// frames and ghosts, and seen from afar by its dark contour.
MeshPtr RemovalCage(Vec3 size) {
    const Vec3 half = size / 2.f + 0.08f;
    const Model fill = Slab(-half, half, Color().WithAlpha(0.2f));
    return (Cage(half, 0.3f).Painted(Color::Hex(0x2A0F33)).InsideOut() + Cage(half, 0.16f) + fill).Build();
}

}  // namespace

void AddRemovalMarker(Object& parent) {
    auto& marker = parent.AddChild("Removal marker").Add<RemovalMarker>();
    marker.color = RemovalColor;
    marker.markerBuilder = [](Object& under, Vec3 size) -> HighlightObject& {
        return AddHighlight(under.AddChild("Removal"), RemovalCage(size));
    };
}

MouseFaceHighlighter BuildFaceMarker(Object& parent) {
    MouseFaceHighlighter marker;
    marker.highlightScaleParent = parent.AddChild("Face marker");
    marker.highlightToFaceRotator = marker.highlightScaleParent->AddChild("Face");
    marker.normalModel = marker.highlightToFaceRotator->AddChild("Allowed");
    static const MeshPtr tile = Contoured(TileEdges), frame = Contoured(FaceEdges);
    marker.voxelHighlightModel = AddOutline(*marker.normalModel, "Tile outline", tile);
    marker.doorWindowHighlightModel = AddOutline(*marker.normalModel, "Frame", frame);
    marker.crossModel = AddCross(*marker.highlightToFaceRotator);
    marker.EnableTileHighlight();
    marker.DisableHighlight();
    return marker;
}

}  // namespace hamletry

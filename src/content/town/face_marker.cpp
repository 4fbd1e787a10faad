#include "content/town/face_marker.h"

#include "content/kit/kit.h"
#include "content/town/feedback.h"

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
    marker.EnableTileHighlight();
    marker.DisableHighlight();
    return marker;
}

}  // namespace hamletry

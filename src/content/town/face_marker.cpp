#include "content/town/face_marker.h"

#include "content/kit/kit.h"
#include "content/town/feedback.h"

namespace hamletry {
namespace {

/// Just clear of a wall's trim, in voxels from the centre.
constexpr float FaceDistance = 0.555f;

Object& AddFrame(Object& parent, std::string name, float distance) {
    static const MeshPtr frame = MarkerFrame(Vec2(0.96f));
    Object& object = parent.AddChild(std::move(name), distance * Axis::Forward).SetLocalRotation(Euler({90, 0, 0}));
    return AddHighlight(object, frame).Owner();
}

/// The twelve edges of the voxel in front of the face.
Model TileEdges(float thickness, Color color) {
    constexpr float Reach = 0.47f;
    const Vec3 corner(Reach), half(thickness / 2);
    const auto edge = [&](Vec3 along) { return Slab(corner - 2 * Reach * along - half, corner + half, color); };
    return (edge(Axis::Up) + edge(Axis::Right).Paired(Axis::Up)).Around(4).At(Axis::Forward);
}

/// The tile to come, as a block of glass. A dark contour keeps its edges clear against foam and plaster.
Object& AddTileOutline(Object& parent) {
    static const MeshPtr edges =
        (TileEdges(0.075f, Color::Hex(0x4A3324)).InsideOut() + TileEdges(0.045f, Color())).Build();
    static const MeshPtr glass = Slab(Vec3(-0.47f), Vec3(0.47f), Color().WithAlpha(0.4f)).At(Axis::Forward).Build();
    HighlightObject& outline = AddHighlight(parent.AddChild("Tile outline"), edges);
    outline.Highlight(AllowedColor.WithAlpha(1));
    AddHighlight(outline.Owner().AddChild("Glass"), glass);
    AddFrame(outline.Owner(), "Face", FaceDistance);
    return outline.Owner();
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
    marker.voxelHighlightModel = AddTileOutline(*marker.normalModel);
    marker.doorWindowHighlightModel = AddFrame(*marker.normalModel, "Frame", FaceDistance);
    marker.crossModel = AddCross(*marker.highlightToFaceRotator);
    marker.EnableTileHighlight();
    marker.DisableHighlight();
    return marker;
}

}  // namespace hamletry

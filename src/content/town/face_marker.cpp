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

/// The corners of the voxel in front of the face, so that the marker also shows above the water.
Object& AddTileOutline(Object& parent) {
    static const MeshPtr brackets = [] {
        const Vec3 corner(0.48f);
        Model bracket;
        for (const Vec3 along : {Axis::Right, Axis::Up, Axis::Forward})
            bracket += Slab(corner - 0.028f - 0.16f * along, corner, Color());
        return bracket.Around(4).Paired(Axis::Up).At(Axis::Forward).Build();
    }();
    Object& outline = AddHighlight(parent.AddChild("Tile outline"), brackets).Owner();
    AddFrame(outline, "Face", FaceDistance);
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
    marker.voxelHighlightModel = AddTileOutline(*marker.normalModel);
    marker.doorWindowHighlightModel = AddFrame(*marker.normalModel, "Frame", FaceDistance);
    marker.crossModel = AddCross(*marker.highlightToFaceRotator);
    marker.EnableTileHighlight();
    marker.DisableHighlight();
    return marker;
}

}  // namespace hamletry

/*
 * Places the marker on a face and picks which of its models shows. `SetScale` fits the marker to
 * the tile size, after which `HighlightFace` can work in whole voxel coordinates.
 */
#include "world/editor/mouse_face_highlighter.h"

namespace hamletry {

void MouseFaceHighlighter::SetScale(Vec3 tileSize) const {
    // The half-tile shift puts whole coordinates on voxel centres: with a tile of 2, voxel 3 lands
    // at 3 × 2 + 1 = 7.
    if (valid()) highlightScaleParent->SetLocalScale(tileSize).SetLocalPosition(tileSize / 2.f);
}

void MouseFaceHighlighter::HighlightFace(const std::optional<FaceData>& face, bool canBeExtruded) const {
    if (!face || !valid()) return DisableHighlight();
    // The comparison is exact, so a face without a hit normal, or with one that is not precisely
    // upward, gets no lift.
    const float lift = face->hitNormal && face->hitNormal->y == 1 ? positionOffset.y : 0;
    highlightToFaceRotator->SetLocalPosition(Vec3(face->voxelCoordinate) + lift * Axis::Up)
        .SetLocalRotation(LookRotation(face->Direction()))
        .SetActive(true);
    normalModel->SetActive(canBeExtruded);
    crossModel->SetActive(!canBeExtruded);
}

void MouseFaceHighlighter::DisableHighlight() const {
    if (valid()) highlightToFaceRotator->SetActive(false);
}

void MouseFaceHighlighter::ChooseModel(bool doorWindow) const {
    voxelHighlightModel->SetActive(!doorWindow);
    doorWindowHighlightModel->SetActive(doorWindow);
}

}  // namespace hamletry

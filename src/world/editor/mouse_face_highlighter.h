#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "world/editor/face_data.h"

namespace hamletry {

/// The marker on the face under the cursor. Its models look along +z, out of a voxel of unit size.
struct MouseFaceHighlighter {
    Vec3 positionOffset{0};  ///< Its y lifts the marker on a top face.
    Ref<Object> highlightScaleParent, highlightToFaceRotator;
    Ref<Object> normalModel, voxelHighlightModel, doorWindowHighlightModel;
    Ref<Object> crossModel;  ///< Shown where nothing can be built.

    bool valid() const { return static_cast<bool>(highlightToFaceRotator); }
    void SetScale(Vec3 tileSize) const;
    void HighlightFace(const std::optional<FaceData>& face, bool canBeExtruded) const;
    void DisableHighlight() const;
    void EnableTileHighlight() const { ChooseModel(false); }
    void EnableDoorWindowHighlight() const { ChooseModel(true); }

private:
    void ChooseModel(bool doorWindow) const;
};

}  // namespace hamletry

#pragma once

#include <functional>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "world/editor/face_data.h"

namespace hamletry {

/// Marks a piece that is drawn for a tile where the picking mesh has no face: a roof or a tree in the voxel above the
/// tile, or what stands out of its walls. A ray that meets the piece before the mesh picks that face of the tile, as a
/// ray that met the face itself would, so that the pointer acts on what it is seen to point at.
class TilePiece : public Component {
public:
    /// The face that a point of the piece stands for; none once the piece stands for no tile.
    using FaceAt = std::function<std::optional<FaceData>(Vec3 point)>;

    /// Marks a piece, and gives each of its meshes that has none a collider for rays. Call it again when the piece
    /// takes new meshes.
    static void Mark(Object& piece, FaceAt faceAt);
    /// One side of a tile for the whole piece. It gives way to a face of its own tile that the mesh finds behind it,
    /// so that the coping along a quay's rim still picks the quay's top.
    static void Mark(Object& piece, Int3 voxel, Int3 direction);

    /// The face for a hit on a marked piece, with the point brought onto the face and the face's own normal; none for
    /// a hit on anything else, or on a piece that gives way to the face that the mesh found.
    static std::optional<FaceData> FaceFor(const RayHit& hit, const std::optional<FaceData>& meshFace);

private:
    FaceAt faceAt;
    bool givesWayToItsTile = false;
};

}  // namespace hamletry

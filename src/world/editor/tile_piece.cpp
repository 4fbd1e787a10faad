/*
 * Lets a ray that hits a drawn piece select a face of the tile it belongs to. `Mark` stores on the
 * piece a function from a hit point to a face and adds the colliders that rays need. `FaceFor`
 * later finds that marker from the collider that was hit, asks it for the face and rewrites the
 * hit to lie on it.
 */
#include "world/editor/tile_piece.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {
namespace {

/// The point moved along the face's normal onto its plane, and kept a hair inside its square.
Vec3 OntoFace(Vec3 point, const FaceData& face) {
    const Vec3 size = LevelEditorComponent::TileSize;
    const Vec3 middle = LevelEditorComponent::VoxelPosition(face.voxelCoordinate) + Vec3(face.Direction()) * size / 2.f;
    // The extent is zero along the normal, so the clamp flattens the point onto the plane. For the
    // top of voxel (2, 0, 0) with a tile of 1, (3.4, 1.7, 0.5) becomes (2.999, 1, 0.5).
    const Vec3 inside = size * (0.5f - 1e-3f) * (1.f - glm::abs(Vec3(face.Direction())));
    return glm::clamp(point, middle - inside, middle + inside);
}

}  // namespace

void TilePiece::Mark(Object& piece, FaceAt faceAt) {
    TilePiece* marker = piece.Get<TilePiece>();
    if (!marker) marker = &piece.Add<TilePiece>();
    marker->faceAt = std::move(faceAt);
    // Objects that already have a collider are skipped, so marking a piece again adds no second
    // one.
    for (MeshRenderer* renderer : piece.GetAllInChildren<MeshRenderer>())
        if (!renderer->Owner().Get<MeshCollider>()) renderer->Owner().Add<MeshCollider>().SetMesh(renderer->GetMesh());
}

void TilePiece::Mark(Object& piece, Int3 voxel, Int3 direction) {
    Mark(piece, [face = FaceData{voxel, voxel + direction}](Vec3) { return face; });
    // The call above has to come first: it ensures that the component fetched here exists.
    piece.Get<TilePiece>()->givesWayToItsTile = true;
}

std::optional<FaceData> TilePiece::FaceFor(const RayHit& hit, const std::optional<FaceData>& meshFace) {
    const TilePiece* marker = hit.collider ? hit.collider->Owner().GetInParent<TilePiece>() : nullptr;
    if (!marker || !marker->faceAt) return std::nullopt;
    std::optional<FaceData> face = marker->faceAt(hit.point);
    // Only the voxels are compared, so the piece yields to whichever side of its own tile the mesh
    // found, but still wins over a face of another tile.
    if (!face || (marker->givesWayToItsTile && meshFace && meshFace->voxelCoordinate == face->voxelCoordinate))
        return std::nullopt;
    face->hitNormal = Vec3(face->Direction());
    face->hitPoint = OntoFace(hit.point, *face);
    return face;
}

}  // namespace hamletry

/*
 * Brings the skeleton up to date and pairs each part's mesh with its bone's world matrix.
 */
#include "engine/animation/skinned_mesh_renderer.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace hamletry {

std::vector<SkinnedMeshRenderer::PlacedPart> SkinnedMeshRenderer::Pose() const {
    std::vector<PlacedPart> placed;
    if (!mesh) return placed;
    // Must come before the matrices are read, or the parts would be placed by an outdated pose.
    if (animator) animator->ApplyPose();
    placed.reserve(mesh->parts.size());
    for (const SkinnedMesh::Part& part : mesh->parts)
        if (const Ref<Object>& bone = bones.at(part.bone)) placed.push_back({part.mesh.get(), bone->LocalToWorld()});
    return placed;
}

}  // namespace hamletry

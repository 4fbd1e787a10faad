#include "engine/render/passes/water_mirror.h"

#include <algorithm>

#include <glm/gtc/matrix_access.hpp>

namespace hamletry {
namespace {

/// Lays the near plane on `plane`, which cuts off what lies behind it at no cost.
Mat4 WithNearPlane(const Mat4& worldToClip, Vec4 plane) {
    // The far plane tilts with it, and this gentle slope keeps that out of sight.
    return glm::row(worldToClip, 2, plane * 0.5f - glm::row(worldToClip, 3));
}

}  // namespace

const gl::Texture* WaterMirror::Draw(Painter& painter, const View& view, std::span<Batch* const> batches,
                                     Illumination light) {
    const float level = light.water.max.y;
    if (light.water.Size().y <= 0 || view.eye.y <= level || !view.Sees(light.water)) return nullptr;
    const Mat4 flip = glm::scale(glm::translate(Mat4(1), Axis::Up * (2 * level)), {1, -1, 1});
    View mirrored(WithNearPlane(view.worldToClip * flip, {0, 1, 0, -level}), flip * view.eye);
    target.Resize(view.region.size / 2);
    mirrored.region.size = target.Size();
    mirrored.layers = view.layers;
    mirrored.mediumDistance = view.fineDistance * 0.45f;
    mirrored.fineDistance = 0;

    std::vector<Batch*> solids;
    std::ranges::copy_if(batches, std::back_inserter(solids), [](Batch* batch) {
        return batch->key.style.pass == Style::Pass::Opaque && batch->key.style.castsShadows;
    });
    light.shadows = nullptr;
    light.field = nullptr;
    light.cutOut = true;
    target.Bind();
    glFrontFace(GL_CCW);
    painter.Paint(mirrored, solids, light);
    glFrontFace(GL_CW);
    return &target.Texels();
}

}  // namespace hamletry

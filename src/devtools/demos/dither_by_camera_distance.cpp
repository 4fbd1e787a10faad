/*
 * Thins out an object's meshes with a dot pattern chosen by its distance from the main camera. In
 * each update Threshold gives a share, which is rounded to a number of dots, and Pattern supplies
 * the matching image for all renderers below the object. Images are drawn once and shared.
 */
#include "devtools/demos/dither_by_camera_distance.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

constexpr int DotsAcross = 4, Levels = DotsAcross * DotsAcross;
/// Each dot is many pixels wide, so that filtering leaves its edges sharp.
constexpr int PixelsPerDot = 16;
// Holds each number from 0 to 15 once, so that `dotsShown` is exactly the count of opaque dots,
// and each level keeps the dots of the one before.
constexpr int DotOrder[DotsAcross][DotsAcross] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Takes 0 to 16, hence the one extra place; `at` throws beyond that.
const ImagePtr& Pattern(int dotsShown) {
    static std::array<ImagePtr, Levels + 1> patterns;
    ImagePtr& pattern = patterns.at(dotsShown);
    if (pattern) return pattern;
    Image image(DotsAcross * PixelsPerDot, DotsAcross * PixelsPerDot);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.Set(x, y, Color{}.WithAlpha(DotOrder[y / PixelsPerDot][x / PixelsPerDot] < dotsShown));
    return pattern = std::make_shared<const Image>(std::move(image));
}

}  // namespace

// Runs from MinDistance at the camera to MaxDistance at 1000 away. Both act as shares of dots, and
// the result is clamped only by the caller.
float DitherByCameraDistance::Threshold() const {
    const float distance = glm::distance(Ref<Camera>(Camera::Main())->Owner().Position(), Owner().Position());
    return MinDistance + distance * (MaxDistance - MinDistance) / 1000;
}

void DitherByCameraDistance::OnUpdate() {
    const ImagePtr& pattern = Pattern(static_cast<int>(std::round(std::clamp(Threshold(), 0.f, 1.f) * Levels)));
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
        Material material = renderer->GetMaterial();
        material.texture = pattern;
        material.textureScale = Vec2(1 / (DitherSize * DotsAcross));
        // Only what is see-through heeds its texture's alpha.
        material.baseColor.a = 0.99f;
        // Once the pattern has settled the materials are equal, and setting them again in every
        // frame is avoided.
        if (material != renderer->GetMaterial()) renderer->SetMaterial(std::move(material));
    }
}

}  // namespace hamletry

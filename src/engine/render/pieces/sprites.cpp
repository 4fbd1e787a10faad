/*
 * Builds quads that face one camera, for particles and for debug lines, and hands them over as two
 * batches. `Gather` turns each kind into fresh geometry, and `Show` puts it into a batch that
 * lasts between calls. Each call refills the same batches, so what it appended has to be drawn
 * before the next camera's turn.
 */
#include "engine/render/pieces/sprites.h"

#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

constexpr glm::i8vec4 FacingUp{0, 127, 0, 0}, SelfLit{0, 127, 0, -127};

ImagePtr SoftDisc() {
    constexpr int Size = 32;
    auto image = std::make_shared<Image>(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const Vec2 offset = (Vec2(x, y) + 0.5f) / (Size / 2.f) - 1.f;
            // Opaque up to 0.6 of the radius and clear from 0.95. The outermost pixel centres lie
            // at 1 - 0.5 / 16 = 0.97, so the whole rim is clear.
            const float alpha = 1 - glm::smoothstep(0.6f, 0.95f, glm::length(offset));
            image->Set(x, y, Color{}.Shaded(0.94f + 0.08f * offset.y).WithAlpha(alpha));
        }
    return image;
}

/// `right` and `up` reach from the centre to the edges, as the viewer sees them.
void AddQuad(Geometry& geometry, Vec3 center, Vec3 right, Vec3 up, Color color, glm::i8vec4 normal) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    // Clockwise as the viewer sees them, which is the front side that the renderer sets with
    // `GL_CW`.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        geometry.vertices.push_back(
            {center + right * corner.x + up * corner.y, normal, PackColor(color), {corner / 2.f + 0.5f, 0}});
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) geometry.indices.push_back(first + corner);
}

Geometry ParticleQuads(const Camera& camera) {
    Geometry geometry;
    const Vec3 right = camera.Owner().Right() / 2.f, up = camera.Owner().Up() / 2.f;
    for (const ParticleSystem* system : ParticleSystem::Live()) {
        if (!(camera.cullingMask & Layers::Mask(system->Owner().layer))) continue;
        for (const auto& [position, size, color] : system->Particles())
            AddQuad(geometry, position, right * size, up * size, color, system->glows ? SelfLit : FacingUp);
    }
    return geometry;
}

Geometry LineQuads(const Camera& camera) {
    Geometry geometry;
    const float pixelAngle = glm::radians(camera.fieldOfView) / camera.PixelRect().size.y;
    for (const auto& [from, to, color] : DebugDraw::Lines()) {
        const Vec3 center = (from + to) / 2.f, sight = center - camera.Owner().Position();
        // One pixel's angle long at the line's centre and used to both sides, so a line is about
        // two pixels wide there at any distance.
        const Vec3 across = Normalized(glm::cross(sight, to - from)) * glm::length(sight) * pixelAngle;
        AddQuad(geometry, center, to - center, across, color, SelfLit);
    }
    return geometry;
}

void Show(Batch& batch, Geometry geometry, std::vector<Batch*>& batches) {
    // Without quads the batch stays out of the list, and its old content is not shown.
    if (geometry.indices.empty()) return;
    batch.Replace(geometry);
    batches.push_back(&batch);
}

}  // namespace

Sprites::Sprites()
    : particles({{.pass = Style::Pass::Blended, .texture = SoftDisc()}}), lines({{.pass = Style::Pass::Highlight}}) {}

void Sprites::Gather(const Camera& camera, std::vector<Batch*>& batches) {
    Show(particles, ParticleQuads(camera), batches);
    Show(lines, LineQuads(camera), batches);
}

}  // namespace hamletry

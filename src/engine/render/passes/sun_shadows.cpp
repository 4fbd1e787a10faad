/*
 * Keeps two depth maps seen from the sun, one with still casters only and one that adds the moving
 * ones. Update first settles the area covered, then redraws the stale part of the still map, wipes
 * last time's movers from the complete map by copying still texels over them, and draws the movers
 * anew. Bounds are held in the sun's frame, so worldToSun must be set before any are computed.
 */
#include "engine/render/passes/sun_shadows.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/passes/view.h"

namespace hamletry {
namespace {

constexpr const char* DepthOnly = R"(
#ifdef VERTEX
uniform mat4 worldToClip;
layout(location = 0) in vec3 position;
void main() { gl_Position = worldToClip * vec4(position, 1.0); }
#else
void main() {}
#endif
)";

/// The map covers this much more than it must, so that it seldom has to be drawn anew.
constexpr float Slack = 4;

void Include(std::optional<Bounds>& all, const Bounds& more) { all = Union(all.value_or(more), more); }

Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

bool Encloses(const Bounds& outer, const Bounds& inner) { return Union(outer, inner) == outer; }

}  // namespace

SunShadows::SunShadows() : program(DepthOnly) {}

void SunShadows::Update(Vec3 toSun, std::span<Batch* const> still, std::span<Batch* const> moving,
                        std::span<const Bounds> changes) {
    for (gl::Target* target : {&stillOnly, &complete}) target->Resize(Int2(Resolution));
    if (std::exchange(sunDirection, toSun) != toSun) Invalidate();
    worldToSun = glm::mat4_cast(glm::inverse(LookRotation(-toSun)));
    const std::optional<Bounds> movers = CasterBounds(moving);
    std::optional<Bounds> needed = CasterBounds(still), stale;
    if (movers) Include(needed, *movers);
    for (const Bounds& change : changes) Include(stale, change.Transformed(worldToSun));
    // A refit shifts what every texel stands for, so the whole map becomes stale.
    if (Refit(needed.value_or(Bounds{}))) stale = covered;

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, so that lit surfaces do not shade themselves.
    glPolygonOffset(2, 4);
    program.Use().Set("worldToClip", Projection(covered));
    if (stale) RedrawStill(still, *stale);
    // The copy uses the region from the last update, while the exchange stores the new one for the
    // next.
    stillOnly.CopyTo(complete, std::exchange(underMoving, TexelsOf(movers)));
    complete.Bind();
    Draw(moving, covered);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

Mat4 SunShadows::WorldToMap() const {
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * Projection(covered);
}

std::optional<Bounds> SunShadows::CasterBounds(std::span<Batch* const> batches) const {
    std::optional<Bounds> bounds;
    for (const Batch* batch : batches)
        if (batch->key.style.castsShadows) Include(bounds, batch->GetBounds().Transformed(worldToSun));
    return bounds;
}

bool SunShadows::Refit(const Bounds& needed) {
    // Leaves some play to avoid constant refits. After one, the casters' bounds may grow by up to
    // 3 on a side (4 less the 1 required) or shrink by up to 12 (16 less 4) before the next.
    if (Encloses(covered, Grown(needed, 1)) && Encloses(Grown(needed, 4 * Slack), covered)) return false;
    covered = Grown(needed, Slack);
    return true;
}

gl::Region SunShadows::TexelsOf(const std::optional<Bounds>& bounds) const {
    if (!bounds) return {};
    // With 100 units covered, a low edge at 25 falls on texel 512 and becomes 511; the extra texel
    // on each side catches partly covered ones.
    const auto texel = [&](Vec3 point, float margin) {
        return glm::clamp(Vec2((point - covered.min) / covered.Size()) * float{Resolution} + margin, 0.f,
                          float{Resolution});
    };
    const Vec2 low = texel(bounds->min, -1);
    return gl::Region::Covering({low, texel(bounds->max, 1) - low});
}

Mat4 SunShadows::Projection(const Bounds& bounds) const {
    // Depth always spans the whole covered range, so narrowing the bounds never drops a caster
    // that stands nearer to the sun.
    return glm::orthoLH_NO(bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y, covered.min.z, covered.max.z) *
           worldToSun;
}

void SunShadows::RedrawStill(std::span<Batch* const> still, const Bounds& within) {
    const gl::Region region = TexelsOf(within);
    stillOnly.Bind();
    region.Scissor();
    glClear(GL_DEPTH_BUFFER_BIT);
    Draw(still, Grown(within, 1));
    stillOnly.CopyTo(complete, region);
}

void SunShadows::Draw(std::span<Batch* const> batches, const Bounds& within) const {
    // This view only culls; the matrix in the shader stays the one for the full map. An eye with w
    // = 0 also rejects batches that face away from the sun.
    const View view(Projection(within), Vec4(sunDirection, 0));
    for (Batch* batch : batches)
        if (batch->key.style.castsShadows && view.Sees(*batch)) batch->Draw();
}

}  // namespace hamletry

#pragma once

#include <optional>
#include <span>

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/pieces/batch.h"

namespace hamletry {

/// The sun's shadow map. The still pieces are drawn into it once and then only where they change; each picture adds
/// the moving ones to a copy.
class SunShadows {
public:
    static constexpr int Resolution = 2048;

    SunShadows();

    void Update(Vec3 toSun, std::span<Batch* const> still, std::span<Batch* const> moving,
                std::span<const Bounds> changes);
    /// For when changes were missed: the next update draws everything.
    void Invalidate() { covered = {}; }

    const gl::Texture& Texels() const { return complete.Texels(); }
    /// How far a place is from the middle of all that casts shadows.
    float DistanceFrom(Vec3 place) const { return glm::distance(Vec3(worldToSun * Vec4(place, 1)), covered.Center()); }
    /// From the world to texture coordinates and depth.
    Mat4 WorldToMap() const;
    /// The width of a texel in the world.
    float TexelSize() const { return std::max(covered.Size().x, covered.Size().y) / Resolution; }

private:
    /// In the sun's frame.
    std::optional<Bounds> CasterBounds(std::span<Batch* const> batches) const;
    bool Refit(const Bounds& needed);
    gl::Region TexelsOf(const std::optional<Bounds>& bounds) const;
    Mat4 Projection(const Bounds& bounds) const;
    void Draw(std::span<Batch* const> batches, const Bounds& within) const;
    void RedrawStill(std::span<Batch* const> still, const Bounds& within);

    gl::Program program;
    gl::Target stillOnly{gl::Target::Kind::Depth}, complete{gl::Target::Kind::Depth};
    Vec3 sunDirection{0};
    Mat4 worldToSun{1};
    Bounds covered;
    gl::Region underMoving;
};

}  // namespace hamletry

#pragma once

#include <functional>
#include <vector>

#include "content/kit/paint.h"
#include "engine/render/mesh.h"

namespace hamletry {

/// Painted faces on their way to becoming a mesh. Start from the shapes in `shapes.h`; every step returns a changed
/// copy, and `+` merges:
///
///     const Model leg = Box({0.1f, 0.4f, 0.1f}, Palette::Wood).Open(Axis::Down).At({0.3f, 0, 0.3f});
///     static const MeshPtr stool = (leg.Around(4) + Cylinder(0.5f, 0.1f, 8, Palette::Wood).At({0, 0.4f, 0})).Build();
class Model {
public:
    /// A convex polygon. Its front is where `cross(b - a, c - a)` points.
    using Face = std::vector<Vertex>;

    Model() = default;
    explicit Model(std::vector<Face> faces) : faces(std::move(faces)) {}

    Model& operator+=(Model other);
    friend Model operator+(Model a, Model b) { return std::move(a += std::move(b)); }

    [[nodiscard]] Model At(Vec3 offset) const;
    /// About the vertical axis through the origin: +90 turns forward into right.
    [[nodiscard]] Model Turned(float yaw) const;
    [[nodiscard]] Model Rotated(Vec3 eulerDegrees) const;
    [[nodiscard]] Model Rotated(Quat rotation) const;
    [[nodiscard]] Model Scaled(Vec3 factors) const;
    [[nodiscard]] Model Scaled(float factor) const { return Scaled(Vec3(factor)); }
    /// Reflected in the plane through the origin that has this normal.
    [[nodiscard]] Model Mirrored(Vec3 normal = Axis::Right) const;
    [[nodiscard]] Model Transformed(const Mat4& matrix) const;
    /// Moves every corner freely (to sag, lean or taper). The result is flat shaded.
    [[nodiscard]] Model Warped(const std::function<Vec3(Vec3)>& move) const;

    /// The model together with its mirror image.
    [[nodiscard]] Model Paired(Vec3 normal = Axis::Right) const { return *this + Mirrored(normal); }
    /// Copies turned evenly about the vertical axis.
    [[nodiscard]] Model Around(int count) const;
    /// Copies, each one step from the last.
    [[nodiscard]] Model Repeated(int count, Vec3 step) const;

    /// Leaves out the faces that look this way, because something hides them.
    [[nodiscard]] Model Open(Vec3 direction) const;
    [[nodiscard]] Model Without(const std::function<bool(Vec3 center, Vec3 normal)>& hidden) const;
    /// Cuts away what lies beyond a plane, on the side that the normal points to. The cut is left open.
    [[nodiscard]] Model Cut(Vec3 point, Vec3 normal) const;
    [[nodiscard]] Model InsideOut() const;
    [[nodiscard]] Model TwoSided() const { return *this + InsideOut(); }

    [[nodiscard]] Model Painted(Paint paint) const;
    /// Repaints only the faces that look this way.
    [[nodiscard]] Model Painted(Vec3 direction, Paint paint) const;
    /// Multiplies each corner's colour.
    [[nodiscard]] Model Tinted(const std::function<Color(Vec3)>& tintAt) const;
    /// Shades by a factor that runs from one height to another.
    [[nodiscard]] Model Gradient(float lowY, float lowShade, float highY, float highShade) const;
    /// Makes each face a little lighter or darker than its neighbours.
    [[nodiscard]] Model Dappled(float amount, int seed = 1) const;
    /// Shades smoothly across the edges that bend by less than this.
    [[nodiscard]] Model Smooth(float degrees = 65) const;

    const std::vector<Face>& Faces() const { return faces; }
    MeshPtr Build() const;

private:
    Model WithVertices(const std::function<void(Vertex&)>& change) const;

    std::vector<Face> faces;
};

/// A flat shaded face from the corners of a convex polygon.
Model::Face MakeFace(const std::vector<Vec3>& corners, Paint paint);
/// The way a polygon looks, with a length of twice its area.
Vec3 AreaNormal(const std::vector<Vec3>& corners);

}  // namespace hamletry

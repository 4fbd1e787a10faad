#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include <fmt/core.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace hamletry {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Unit steps on a grid.
namespace Dir {
inline const Int3 Forward{0, 0, 1}, Back{0, 0, -1}, Right{1, 0, 0}, Left{-1, 0, 0}, Up{0, 1, 0}, Down{0, -1, 0};
}

/// Unit vectors in space.
namespace Axis {
inline const Vec3 Forward{0, 0, 1}, Back{0, 0, -1}, Right{1, 0, 0}, Left{-1, 0, 0}, Up{0, 1, 0}, Down{0, -1, 0};
}

inline const Quat NoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`, each angle in [0, 360). Right angles read back exactly.
Vec3 EulerAngles(Quat rotation);
/// A turn about the vertical axis: +90 turns forward into right.
Quat Yaw(float degrees);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns forward into `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The unit vector along `v`, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
/// Blends by `t` clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * glm::clamp(t, 0.f, 1.f);
}
/// Blends along the shorter arc by `t` clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

/// A colour as a designer picks it: sRGB, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color Mixed(Color other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0}, max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.f; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    void Encapsulate(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    /// The box around this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

struct Rect {
    Vec2 position{0}, size{0};  ///< The lower left corner, and the width and height.

    Vec2 Center() const { return position + size / 2.f; }
    bool Contains(Vec2 point) const { return glm::clamp(point, position, position + size) == point; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0}, direction{0, 0, 1};  ///< The direction has unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace hamletry

template <glm::length_t N, class T>
struct std::hash<glm::vec<N, T>> {
    std::size_t operator()(const glm::vec<N, T>& v) const noexcept {
        std::size_t hash = 0;
        for (glm::length_t i = 0; i < N; ++i) hash = hash * 1000003 + std::hash<T>{}(v[i]);
        return hash;
    }
};

/// Vectors print as "(1, 2, 3)".
template <glm::length_t N, class T>
struct fmt::formatter<glm::vec<N, T>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const glm::vec<N, T>& v, format_context& context) const {
        auto out = context.out();
        for (glm::length_t i = 0; i < N; ++i) out = fmt::format_to(out, "{}{}", i == 0 ? "(" : ", ", v[i]);
        return fmt::format_to(out, ")");
    }
};

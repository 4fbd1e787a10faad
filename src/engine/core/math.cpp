/*
 * Builds rotations with glm, which takes radians, and reads them back as degrees. Normalized
 * returns zero rather than divide by a tiny length, and LookRotation tests for that zero to catch
 * directions it cannot use.
 */
#include "engine/core/math.h"

#include <cmath>

namespace hamletry {
namespace {

float TidyAngle(float radians) {
    const float degrees = glm::degrees(radians);
    const float rightAngle = std::round(degrees / 90) * 90;
    const float snapped = std::abs(degrees - rightAngle) < 1e-3f ? rightAngle : degrees;
    // Negative angles wrap, so -90.0004 snaps to -90 and gives 270; abs turns -0 into 0.
    return snapped < 0 ? snapped + 360 : std::abs(snapped);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Axis::Up); }

Quat Euler(Vec3 degrees) {
    return Yaw(degrees.y) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = TidyAngle(std::atan2(-m[2].y, level));
    // Facing straight up or down, yaw and roll turn about the same line, so yaw takes the whole
    // turn.
    if (level < 1e-4f) return {pitch, TidyAngle(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, TidyAngle(std::atan2(m[2].x, m[2].z)), TidyAngle(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With up along z the cross product vanishes; the right axis stands in, unless z nearly lies
    // along it too.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? Normalized(Axis::Right - z * z.x) : glm::cross(Axis::Up, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, glm::clamp(t, 0.f, 1.f))); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute entries add up each axis's reach: a unit cube yawed by 45 degrees becomes about
    // 1.41 wide.
    const glm::mat3 absolute(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(Vec3(matrix * Vec4(Center(), 1)), absolute * Size());
}

}  // namespace hamletry

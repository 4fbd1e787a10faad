/*
 * The camera's matrices and its mappings between screen and world are worked out from its fields
 * and its owner's pose at each call. Picking and projection share the field of view and the
 * aspect, so they must change together.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace hamletry {

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(Live(), &Camera::isMain);
    return found == Live().end() ? nullptr : *found;
}

Rect Camera::PixelRect() const {
    const Vec2 screen(Screen::size);
    // The minimum of one pixel keeps `Aspect` from dividing by zero.
    return {viewport.position * screen, glm::max(viewport.size * screen, 1.f)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().size;
    return size.x / size.y;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Rect rect = PixelRect();
    const Vec2 fromCenter = (point - rect.Center()) / rect.size * 2.f;
    const Vec3 direction = Owner().Rotation() * Vec3(fromCenter * HalfSpan(), 1);
    // Before it is normalised, the direction has a depth of 1, so multiplying by `nearClip` lands
    // on the near plane even off centre.
    return {Owner().Position() + direction * nearClip, glm::normalize(direction)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Rect rect = PixelRect();
    const Vec3 seen(ViewMatrix() * Vec4(point, 1));
    // A point level with the camera has no place on the screen and would divide by zero. Points
    // behind it come out mirrored with a negative z, which callers must check.
    if (seen.z == 0) return {rect.Center(), 0};
    return {rect.Center() + Vec2(seen) / (HalfSpan() * seen.z) * rect.size / 2.f, seen.z};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

// A field of view of 90 degrees with an aspect of 2 gives (2, 1).
Vec2 Camera::HalfSpan() const { return Vec2(Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2); }

}  // namespace hamletry

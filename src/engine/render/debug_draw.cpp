/*
 * Shapes are broken down into line segments, which stay in `lines` until the next `Collect` clears
 * them. Labels go straight into the draw list, which is at hand only while `Collect` raises its
 * event.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace hamletry {
namespace {

/// A point given along one axis and the two that follow it.
Vec3 AlongAxis(int axis, float along, Vec2 across) {
    Vec3 point;
    point[axis] = along;
    // The axes wrap round: for axis 2, `across` fills x and y.
    point[(axis + 1) % 3] = across.x;
    point[(axis + 2) % 3] = across.y;
    return point;
}

}  // namespace

void DebugDraw::Cube(Vec3 center, Vec3 size, Color color) {
    // Four parallel edges for each axis make the cube's twelve.
    for (int axis = 0; axis < 3; ++axis)
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            Line(center + AlongAxis(axis, -1, corner) * size / 2.f, center + AlongAxis(axis, 1, corner) * size / 2.f,
                 color);
}

void DebugDraw::Sphere(Vec3 center, float radius, Color color) {
    constexpr int Steps = 16;
    const auto onRing = [&](int axis, int step) {
        const float angle = glm::radians(360.f / Steps * static_cast<float>(step));
        return center + AlongAxis(axis, 0, {std::cos(angle), std::sin(angle)}) * radius;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int step = 0; step < Steps; ++step) Line(onRing(axis, step), onRing(axis, step + 1), color);
}

void DebugDraw::Label(Vec3 position, const ImagePtr& text, Color color) {
    if (!labels || !text || !Camera::Main()) return;
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(position);
    const Vec2 size(text->width, text->height);
    // Points behind the camera would show up mirrored, so they are left out. Rounding sets the
    // image on whole pixels.
    if (onScreen.z > 0) labels->AddRect({glm::round(Vec2(onScreen) - size / 2.f), size}, color, text);
}

void DebugDraw::Collect(DrawList& list) {
    lines.clear();
    labels = &list;
    Guarded([] { OnDrawEvent.Raise(); });
    // A later `Label` must not write to a list that may be gone.
    labels = nullptr;
}

}  // namespace hamletry

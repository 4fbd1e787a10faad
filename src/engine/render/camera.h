#pragma once

#include "engine/render/roster.h"
#include "engine/scene/layers.h"

namespace hamletry {

/// Looks along its object's forward axis, and draws what it sees into a part of the screen.
class Camera : public Rostered<Camera> {
public:
    float fieldOfView = 40;  ///< Vertical.
    float nearClip = 0.5f, farClip = 2000;
    Rect viewport{{0, 0}, {1, 1}};  ///< In fractions of the screen.
    LayerMask cullingMask = Layers::All;
    LayerMask eventMask = Layers::All;  ///< The layers whose colliders hear of the pointer.
    int depth = 0;                      ///< Cameras of greater depth draw later.
    bool isMain = true;

    /// The first live camera with `isMain` set, or null.
    static Camera* Main();

    /// The viewport in pixels.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// The ray through a position on the screen, from the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// A position on the screen, with the distance in front of the camera as z.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

private:
    /// Half the view's width and height at distance 1.
    Vec2 HalfSpan() const;
};

}  // namespace hamletry

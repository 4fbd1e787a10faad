#pragma once

#include <string>

#include "engine/render/debug_draw.h"
#include "engine/scene/object.h"

namespace hamletry {

namespace GizmoColors {
constexpr Color White{1, 1, 1}, Grey{0.5f, 0.5f, 0.5f}, Black{0, 0, 0}, Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1},
    Yellow{1, 0.92f, 0.016f}, Cyan{0, 1, 1};
}

/// What the overlays draw beyond `DebugDraw`'s own shapes. Only for use while a picture is being drawn.
struct GizmosExtended {
    static constexpr float LabelSize = 8;

    /// The size is in points, and follows the size of the screen.
    static void DrawString(const std::string& text, Vec3 worldPosition, Color textColor = GizmoColors::White,
                           float textSize = LabelSize);
    /// The head is two strokes, so many degrees to either side of the way back.
    static void DrawArrow(Vec3 from, Vec3 direction, Color color, float headLength = 0.25f, float headAngle = 25);
};

/// A component that draws over the scene for as long as it is enabled.
class Overlay : public Component {
protected:
    virtual void OnDrawGizmos() = 0;

private:
    void OnEnable() override { Listen(DebugDraw::OnDrawEvent, &Overlay::OnDrawGizmos); }
};

}  // namespace hamletry

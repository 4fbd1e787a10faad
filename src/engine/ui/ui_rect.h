#pragma once

#include <limits>
#include <optional>

#include "engine/scene/component.h"

namespace hamletry {

/// Lengths that are worked out by the layout: as long as the content needs, or as long as the parent allows.
constexpr float Fit = -1, Fill = -2;

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// How a rectangle arranges its children.
enum class Flow {
    Free,    ///< Each at its own anchor.
    Row,     ///< Left to right.
    Column,  ///< Top to bottom.
    Wrap,    ///< In centred rows, as many on each as fit.
};

/// What a designer says about a rectangle. Lengths are in canvas units, and y points up. A rectangle never outgrows
/// the room that its parent has, unless it floats or the parent scrolls.
struct UIBox {
    Vec2 size{Fit, Fit};
    Vec2 minSize{0};
    Vec2 maxSize{std::numeric_limits<float>::infinity()};
    Vec2 anchor = Anchor::Center;  ///< Where it sits in its parent; in a row or column, only across the flow.
    std::optional<Vec2> pivot;     ///< Its own point that lies on the anchor; the same point when not set.
    Vec2 anchoredPosition{0};      ///< A shift from there.
    Flow flow = Flow::Free;
    Vec2 padding{0};
    float gap = 0;
    float justify = 0.5f;       ///< Where the children go along the flow when there is room to spare: 0 first, 1 last.
    bool floats = false;        ///< Placed at its anchor, outside its parent's flow, padding and fitted size.
    bool overlay = false;       ///< Floats above the rest of its canvas, and is never clipped.
    bool keepOnScreen = false;  ///< Pushed back when it would cross the screen's edge.
    bool scrolls = false;       ///< Lets its children overflow along the flow, and clips them.
};

/// Makes its object a rectangle of the interface. The object's local scale shrinks or grows it about its centre.
class UIRect : public Component, public UIBox {
public:
    UIRect() = default;
    explicit UIRect(const UIBox& box) : UIBox(box) {}

    float opacity = 1;  ///< Fades the rectangle with everything in it.
    float zoom = 1;     ///< A second scale, for feedback that must not disturb the object's own.
    float scroll = 0;   ///< How far the children are scrolled along the flow.

    /// The results of the last layout. The rectangle on the screen, in pixels.
    Rect ScreenRect() const { return screenRect; }
    /// The part of the screen in which it can be seen and hit.
    Rect ScreenClip() const { return screenClip; }
    /// Pixels per canvas unit, scaling included.
    float PixelScale() const { return pixelScale; }
    /// Its size, and its centre seen from its parent's, in canvas units.
    Vec2 Size() const { return laidSize; }
    Vec2 LocalCenter() const { return localCenter; }
    /// The largest useful `scroll`.
    float Overflow() const { return overflow; }
    /// 0 for a row, 1 otherwise.
    int FlowAxis() const { return flow == Flow::Row ? 0 : 1; }

    /// Shifts `anchoredPosition` so that the centre lands on a point of the screen.
    void MoveToScreenPoint(Vec2 point);

private:
    friend class Layout;

    Rect screenRect, screenClip;
    Vec2 laidSize{0}, localCenter{0}, unshiftedCenter{0};
    float pixelScale = 1, overflow = 0;
};

}  // namespace hamletry

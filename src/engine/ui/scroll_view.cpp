/*
 * Turns drags, wheel notches and requests to reveal a rectangle into changes of one scroll value.
 * These paths meet in ScrollBy, which keeps the value within the overflow found by the layout. A
 * late update then fits the optional thumb to the result.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/object.h"

namespace hamletry {
namespace {

constexpr float UnitsPerNotch = 70, RevealMargin = 44, ThumbInset = 16;

/// Scrolling on moves a row's children to the left, and a column's up.
float ScrollThatMoves(const UIRect& view, Vec2 pixels) {
    return (view.FlowAxis() == 0 ? -pixels.x : pixels.y) / view.PixelScale();
}

}  // namespace

void ScrollView::OnCreate() {
    view = Owner().Get<UIRect>();
    view->scrolls = true;
}

void ScrollView::Reveal(const UIRect& inner) {
    const Rect outer = view->ScreenRect(), wanted = inner.ScreenRect();
    // With 100 pixels between the half sizes at scale 1, the leeway is 56; a target 80 above the
    // centre is moved down by 24. A target too large for the margin is centred.
    const Vec2 leeway = glm::max((outer.size - wanted.size) / 2.f - RevealMargin * view->PixelScale(), 0.f);
    const Vec2 offset = wanted.Center() - outer.Center();
    ScrollBy(ScrollThatMoves(*view, glm::clamp(offset, -leeway, leeway) - offset));
}

bool ScrollView::OnDrag(const PointerEvent& eventData) { return ScrollBy(ScrollThatMoves(*view, eventData.delta)); }

bool ScrollView::OnScroll(const PointerEvent& eventData) { return ScrollBy(-eventData.delta.y * UnitsPerNotch); }

bool ScrollView::ScrollBy(float units) {
    // False lets an outer handler take the event. At either end of a list that overflows, it is
    // still true.
    if (view->Overflow() <= 0) return false;
    view->scroll = glm::clamp(view->scroll + units, 0.f, view->Overflow());
    return true;
}

void ScrollView::OnLateUpdate() {
    if (!thumb) return;
    thumb->opacity = view->Overflow() > 0 ? 1 : 0;
    if (view->Overflow() <= 0) return;
    const int axis = view->FlowAxis();
    const float length = view->Size()[axis], progress = view->scroll / view->Overflow();
    // The thumb is to the view as the view is to the whole: 400 in view and 400 hidden give 200.
    thumb->size[axis] = length * length / (length + view->Overflow());
    thumb->anchor[axis] = axis == 0 ? progress : 1 - progress;
    // Pushes inwards by 16 at both ends and by nothing halfway.
    thumb->anchoredPosition[axis] = ThumbInset * (1 - 2 * thumb->anchor[axis]);
}

}  // namespace hamletry

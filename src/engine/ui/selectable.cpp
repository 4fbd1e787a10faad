/*
 * Records hovering and pressing from pointer events and eases the target image towards the
 * matching look in a late update. Pressing outranks hovering. Focus is read from the event system,
 * so it is not stored here.
 */
#include "engine/ui/selectable.h"

#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {

bool Selectable::HasFocus() const {
    const EventSystem* events = EventSystem::Current();
    return events && events->IsNavigating() && events->Selected() == &Owner();
}

void Selectable::OnHoverBegin() { hovered = true; }
void Selectable::OnHoverEnd() { hovered = false; }
void Selectable::OnPointerDown(const PointerEvent& eventData) { pressed = eventData.button == 0; }
void Selectable::OnPointerUp(const PointerEvent&) { pressed = false; }
// Otherwise a widget hidden under the pointer could return still looking pressed.
void Selectable::OnDisable() { hovered = pressed = false; }

void Selectable::OnLateUpdate() {
    if (!targetImage) return;
    constexpr float EasingRate = 20;
    // The step follows the elapsed time, so the pace does not depend on the frame rate: one frame
    // of 1/30 s covers about 0.49 of the way, as do two of 1/60 s.
    const float step = 1 - std::exp(-EasingRate * Time::Delta());
    const Color tint = pressed ? feedback.pressTint : hovered ? feedback.hoverTint : Color{};
    targetImage->tint = targetImage->tint.Mixed(tint, step);
    targetImage->ring = {HasFocus() ? feedback.focusWidth : 0, feedback.focusColor};

    const float zoom = pressed ? feedback.pressZoom : hovered ? feedback.hoverZoom : 1;
    // It ends exactly, or the words on it would stay blurred.
    if (auto* rect = targetImage->Owner().Get<UIRect>())
        rect->zoom = std::abs(rect->zoom - zoom) < 0.002f ? zoom : Lerp(rect->zoom, zoom, step);
}

}  // namespace hamletry

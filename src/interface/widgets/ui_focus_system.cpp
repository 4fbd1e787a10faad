/*
 * When the stick moves, fills an empty selection and then remembers what is selected, separately
 * for each event system.
 */
#include "interface/widgets/ui_focus_system.h"

#include "engine/input/input.h"

namespace hamletry {

void UIFocusSystem::OnUpdate() {
    if (Input::Axis("CursorStick_Horizontal") == 0 && Input::Axis("CursorStick_Vertical") == 0) return;
    // Must come before the selection is stored, or an empty selection would overwrite the
    // remembered widget that is about to be restored.
    FocusUI(false);
    if (const EventSystem* events = EventSystem::Current()) lastUISelectedDictionary[events] = events->Selected();
}

void UIFocusSystem::FocusUI(bool forceFocus) {
    EventSystem* events = EventSystem::Current();
    if (!events || std::ranges::count(eventSystemsToIgnore, Ref<EventSystem>(events)) > 0) return;
    if (events->Selected() && !forceFocus) return;
    // A system met for the first time gets an empty entry here, and its first widget stands in.
    const Ref<Object>& remembered = lastUISelectedDictionary[events];
    events->Select((remembered ? remembered : events->firstSelected).Get());
}

}  // namespace hamletry

#pragma once

#include <map>
#include <vector>

#include "engine/ui/event_system.h"

namespace hamletry {

/// Gives a gamepad a widget to start from as soon as its navigation stick moves: the one that it last rested on.
class UIFocusSystem : public Component {
public:
    static inline Ref<UIFocusSystem> Instance;

    std::vector<Ref<EventSystem>> eventSystemsToIgnore;

    /// Selects the remembered widget, or else the first one; unless forced, only when nothing is selected.
    void FocusUI(bool forceFocus);

private:
    void OnCreate() override { Instance = this; }
    void OnUpdate() override;

    std::map<const EventSystem*, Ref<Object>> lastUISelectedDictionary;
};

}  // namespace hamletry

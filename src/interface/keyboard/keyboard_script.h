/*
 * Keys edit the text field directly, and layout keys pass ShowLayout the layout to switch to, so
 * that one is visible at a time.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/input_field.h"

namespace hamletry {

/// The on-screen keyboard: its keys are bound to these methods.
class KeyboardScript : public Component {
public:
    Ref<InputField> TextField;
    Ref<Object> RusLayoutSml, RusLayoutBig, EngLayoutSml, EngLayoutBig, SymbLayout;

    void alphabetFunction(const std::string& alphabet) { TextField->Append(alphabet); }
    void BackSpace() { TextField->RemoveLast(); }

    void CloseAllLayouts() {
        for (const auto& layout : {RusLayoutSml, RusLayoutBig, EngLayoutSml, EngLayoutBig, SymbLayout})
            layout->SetActive(false);
    }
    void ShowLayout(Object& SetLayout) {
        // Has to come first, as it also hides the layout that is about to be shown.
        CloseAllLayouts();
        SetLayout.SetActive(true);
    }
};

}  // namespace hamletry

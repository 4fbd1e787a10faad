/*
 * Makes a set of buttons exclusive by deselecting the others before it selects the chosen one.
 */
#include "interface/widgets/ui_button_selector.h"

namespace hamletry {

void UIButtonSelector::OnCreate() {
    if (initOnStart) Init();
}

void UIButtonSelector::Enlist(UIButtonSelectable& button) {
    selectableButtonsList.emplace_back(button);
    button.SetSelector(*this);
}

void UIButtonSelector::Init() {
    Ref<UIButtonSelectable> first;
    for (const auto& button : selectableButtonsList) {
        button->Deselect();
        if (button->selectOnStart) first = button;
    }
    if (first) first->Select();
}

void UIButtonSelector::SelectButton(UIButtonSelectable& buttonToSelect) {
    // The chosen button is skipped, so that it still knows whether it was selected and can toggle
    // itself off.
    for (const auto& button : selectableButtonsList)
        if (button.Get() != &buttonToSelect) button->Deselect();
    // Comes last, because another button with the same operation puts that tool down as it is
    // deselected.
    buttonToSelect.Select();
}

}  // namespace hamletry

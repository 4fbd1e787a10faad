/*
 * Builds the buttons in the order of the prop list when the component is created; without a parent
 * it makes none.
 */
#include "interface/hud/small_prop_button_generator.h"

#include "interface/hud/small_prop_button.h"
#include "interface/widgets/ui_button_selector.h"

namespace hamletry {

void SmallPropButtonGenerator::OnCreate() {
    if (!buttonsParent) return;
    UIButtonSelector& buttonSelector = *Owner().Get<UIButtonSelector>();
    for (const Template& prop : smallPropsGraphicsArray) {
        const Object& button = smallPropButtonTemplate.Instantiate(buttonsParent.Get());
        button.Get<SmallPropButton>()->Init(prop);
        buttonSelector.Enlist(*button.Get<UIButtonSelectable>());
    }
    // Comes after the loop, when each button has been enlisted.
    buttonSelector.Init();
}

}  // namespace hamletry

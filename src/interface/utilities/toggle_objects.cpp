/*
 * Puts the owner and one list in one state, and the other list in the opposite.
 */
#include "interface/utilities/toggle_objects.h"

namespace hamletry {

void ToggleObjects::Apply(bool show) {
    for (const auto& object : objectsShow) object->SetActive(show);
    for (const auto& object : objectsHide) object->SetActive(!show);
    showObjects = show;
    Owner().SetActive(show);
}

}  // namespace hamletry

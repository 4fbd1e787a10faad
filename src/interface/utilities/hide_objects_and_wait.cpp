/*
 * Swaps a list of objects for the component's own object and puts the tool down, then swaps them
 * back at the next left click; both directions go through one method, which keeps the two sides
 * opposite.
 */
#include "interface/utilities/hide_objects_and_wait.h"

#include "engine/input/input.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {

void HideObjectsAndWait::HideComponents() {
    Apply(true);
    LevelEditorComponent::SetCurrentVoxelOperation(VoxelOperation::None);
}

void HideObjectsAndWait::OnUpdate() {
    if (isActivated && Input::ButtonDown("LeftClick")) ShowComponents();
}

void HideObjectsAndWait::Apply(bool activated) {
    for (const auto& object : objectsToDisactivate) object->SetActive(!activated);
    isActivated = activated;
    Owner().SetActive(activated);
}

}  // namespace hamletry

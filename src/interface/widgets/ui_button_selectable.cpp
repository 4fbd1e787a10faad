/*
 * Keeps a button's selected state in step with its tint and, if it is set to alter them, with the
 * editor's tool and tile type. A click goes through the selector, which deselects the other
 * buttons before it calls back to select this one.
 */
#include "interface/widgets/ui_button_selectable.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "interface/settings/game_manager.h"
#include "interface/widgets/ui_button_selector.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {

using Editor = LevelEditorComponent;

void UIButtonSelectable::OnEnable() {
    // The flag is cleared first, since a toggle button that still counted as selected would take
    // this for a second click and deselect itself.
    if (std::exchange(selected, false)) mySelector->SelectButton(*this);
    Listen(Owner().Get<Button>()->OnClickEvent, &UIButtonSelectable::Button_OnClicked);
}

void UIButtonSelectable::OnDisable() {
    const bool wasSelected = selected;
    Deselect();
    // Deselecting cleared the flag; it is put back so that the next enabling knows to select the
    // button again.
    selected = wasSelected;
}

void UIButtonSelectable::Button_OnClicked() {
    PlayClickSound();
    mySelector->SelectButton(*this);
}

void UIButtonSelectable::SetSelector(UIButtonSelector& selector) { mySelector = selector; }

void UIButtonSelectable::Select() {
    if (selected && useAsToggle) return Deselect();
    selected = true;
    Tint(selectColor);
    if (alterOperationTypes) {
        // A button without an operation leaves the current tool as it is and changes only the tile
        // type.
        if (buttonOperation != VoxelOperation::None) Editor::SetCurrentVoxelOperation(buttonOperation);
        TilePlacementSystem::Instance->SelectTileSystem(tileType);
    }
    OnSelectEvent.Raise();
}

void UIButtonSelectable::Deselect() {
    selected = false;
    // Puts the tool down only while it is this button's own, so a different one chosen since then
    // stays in hand.
    if (alterOperationTypes && buttonOperation == Editor::GetCurrentVoxelOperation())
        Editor::SetCurrentVoxelOperation(VoxelOperation::None);
    Tint(deselectColor);
    OnDeselectEvent.Raise();
}

void UIButtonSelectable::Tint(Color color) const { Owner().Get<UIImage>()->color = color; }

}  // namespace hamletry

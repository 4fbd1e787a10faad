/*
 * Clicks on the main buttons fold and unfold the panels, while the tool handlers only write the
 * shared place mode or decoration type for other systems to read. Choosing a door or a window
 * doesn't touch the place mode.
 */
#include "interface/hud/tile_select_ui.h"

#include "addons/walls/wall_decoration_system.h"
#include "engine/ui/button.h"
#include "interface/widgets/ui_button.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {

void TileSelectUI::OnCreate() {
    // The index is captured by value, because the loop variable is gone by the time of a click.
    for (int i = 0; i < std::ssize(_mainButtons); ++i)
        _mainButtons[i]->Get<Button>()->OnClickEvent.Connect(*this, [this, i] { OnClickedMainButton(i); });
}

void TileSelectUI::OnClickedMainButton(int buttonIndex) {
    // Clicking a main button without a panel folds all the others.
    for (int i = 0; i < std::ssize(_mainButtons); ++i)
        if (auto* unfolding = _mainButtons[i]->Get<UIButton>()) unfolding->PanelStatus(i == buttonIndex);
}

void TileSelectUI::PlaceModeButton_OnClicked() { LevelEditorComponent::CurrentPlaceMode = PlaceMode::Place; }

void TileSelectUI::RemoveModeButton_OnClicked() { LevelEditorComponent::CurrentPlaceMode = PlaceMode::Remove; }

void TileSelectUI::EraseAllModeButton_OnClicked() { LevelEditorComponent::CurrentPlaceMode = PlaceMode::EraseAll; }

void TileSelectUI::DoorButton_OnClicked() {
    WallDecorationSystem::currentDecorationType = WallDecorationSystem::DecorationType::Door;
}

void TileSelectUI::WindowButton_OnClicked() {
    WallDecorationSystem::currentDecorationType = WallDecorationSystem::DecorationType::Window;
}

}  // namespace hamletry

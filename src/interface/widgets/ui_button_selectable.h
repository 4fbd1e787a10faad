#pragma once

#include "world/editor/level_editor_component.h"
#include "world/tiles/tile_type.h"

namespace hamletry {

class UIButtonSelector;

/// One of a group of buttons of which at most one is selected. Selecting it tints the `UIImage` on its object and can
/// choose a tool and a tile type. Hiding it lets go of them, and showing it again takes them back.
class UIButtonSelectable : public Component {
public:
    Event<> OnSelectEvent, OnDeselectEvent;
    Ref<UIButtonSelector> mySelector;
    Color selectColor, deselectColor;
    bool alterOperationTypes = true;
    VoxelOperation buttonOperation = VoxelOperation::None;
    TileType tileType = TileType::None;
    bool useAsToggle = true;  ///< Whether selecting it a second time deselects it.
    bool selectOnStart = false;

    bool IsSelected() const { return selected; }
    void Select();
    void Deselect();
    void Button_OnClicked();
    void SetSelector(UIButtonSelector& selector);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Tint(Color color) const;

    bool selected = false;
};

}  // namespace hamletry

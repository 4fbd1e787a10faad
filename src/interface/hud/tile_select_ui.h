#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hamletry {

/// The tool palette: a row of main buttons, of which at most one has its panel of tools unfolded.
class TileSelectUI : public Component {
public:
    /// Each carries a `Button`, and a `UIButton` if it has a panel.
    std::vector<Ref<Object>> _mainButtons;

    void OnClickedMainButton(int buttonIndex);
    void PlaceModeButton_OnClicked();
    void RemoveModeButton_OnClicked();
    void EraseAllModeButton_OnClicked();
    void DoorButton_OnClicked();
    void WindowButton_OnClicked();

private:
    void OnCreate() override;
};

}  // namespace hamletry

#pragma once

#include <vector>

#include "interface/widgets/ui_button_selectable.h"

namespace hamletry {

/// A group of buttons of which at most one is selected.
class UIButtonSelector : public Component {
public:
    std::vector<Ref<UIButtonSelectable>> selectableButtonsList;
    bool initOnStart = true;

    /// Adds a button at the end of the group.
    void Enlist(UIButtonSelectable& button);
    /// Deselects every button, then selects the last one that asks to start so.
    void Init();
    void SelectButton(UIButtonSelectable& buttonToSelect);

private:
    void OnCreate() override;
};

}  // namespace hamletry

#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace hamletry {

class LoadGameMenu;

/// One saved town in the list.
class LoadGameButton : public Component {
public:
    Ref<Label> buttonText;
    Ref<Button> buttonComponent, deleteButton;

    void Init(std::string name, LoadGameMenu& menu, std::size_t place);
    /// Where the town is in the list.
    std::size_t Place() const { return place; }

private:
    void OnEnable() override;
    void Button_OnClicked();
    void DeleteButton_OnClicked();

    std::string fileName;
    std::size_t place = 0;
    Ref<LoadGameMenu> loadGameMenu;
};

}  // namespace hamletry

/*
 * Ties a language's name on screen to its index in the localization's list, and hands that index
 * to the menu when the entry is selected.
 */
#pragma once

#include "engine/ui/label.h"
#include "interface/settings/language_selector_menu.h"

namespace hamletry {

/// One entry of the list of languages.
class LanguageSelectButton : public Component {
public:
    Ref<Label> languageNameText;

    void Init(int index, const std::string& languageName, LanguageSelectorMenu& menu) {
        languageIndex = index;
        languageSelectorMenu = menu;
        languageNameText->text = languageName;
    }
    void OnSelected() {
        // The menu is unset until Init has run, and a selection before that does nothing.
        if (languageSelectorMenu) languageSelectorMenu->SelectLanguage(languageIndex);
    }

private:
    int languageIndex = 0;
    Ref<LanguageSelectorMenu> languageSelectorMenu;
};

}  // namespace hamletry

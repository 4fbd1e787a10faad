#pragma once

#include "engine/scene/template.h"

namespace hamletry {

class UIButtonSelector;

/// Lists the languages, the current one first, and keeps the player's choice between runs.
class LanguageSelectorMenu : public Component {
public:
    Template languageSelectButtonTemplate;
    Ref<UIButtonSelector> uiButtonSelector;
    Ref<Object> languageButtonsParent;

    /// An index that names no language is ignored.
    static void SelectLanguage(int languageIndex);
    static void RestoreLanguage();

private:
    void OnCreate() override;
    Object& CreateEntry(int languageIndex);
};

}  // namespace hamletry

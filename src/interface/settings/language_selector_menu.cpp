/*
 * Builds one entry for each language, marks the current one and stores a new choice in the
 * preferences. The stored index is applied before the entries are built, so that the selected
 * index is up to date when the current entry is looked up.
 */
#include "interface/settings/language_selector_menu.h"

#include "engine/text/localization.h"
#include "interface/settings/language_select_button.h"
#include "interface/widgets/ui_button_selector.h"
#include "state/prefs_manager.h"

namespace hamletry {

void LanguageSelectorMenu::SelectLanguage(int languageIndex) {
    // The index is stored only once it has been accepted, so a bad one never replaces a good
    // preference.
    if (Localization::Select(languageIndex))
        PrefsManager::SetInt(PrefsManager::SelectedLanguageIndex_PrefName, languageIndex);
}

void LanguageSelectorMenu::RestoreLanguage() {
    // Without a stored choice the index is -1, which names no language, so the selection stays as
    // it is.
    Localization::Select(PrefsManager::GetInt(PrefsManager::SelectedLanguageIndex_PrefName, -1));
}

void LanguageSelectorMenu::OnCreate() {
    RestoreLanguage();
    std::vector<Object*> entries;
    for (int i = 0; i < std::ssize(Localization::Languages()); ++i) entries.push_back(&CreateEntry(i));
    uiButtonSelector->Init();

    // Entries were added in the order of the languages, so a language's index finds its entry.
    const Object* current = entries[Localization::Selected()];
    // With entries 0, 1, 2 and 1 current, moving 0 last gives 1, 2, 0, and moving 2 last gives 1,
    // 0, 2: the current one leads and the others keep their order.
    if (auto* selectable = current->Get<UIButtonSelectable>()) {
        // Joining a parent again puts an object last.
        for (Object* entry : entries)
            if (entry != current) entry->SetParent(languageButtonsParent.Get());
        uiButtonSelector->SelectButton(*selectable);
    }
}

Object& LanguageSelectorMenu::CreateEntry(int languageIndex) {
    Object& entry = languageSelectButtonTemplate.Instantiate(languageButtonsParent.Get());
    entry.Get<LanguageSelectButton>()->Init(languageIndex, Localization::Languages()[languageIndex].name, *this);
    if (auto* selectable = entry.Get<UIButtonSelectable>()) uiButtonSelector->Enlist(*selectable);
    return entry;
}

}  // namespace hamletry

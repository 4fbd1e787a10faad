/*
 * Fills the menu once, at its creation, so entries added to the list afterwards get no card.
 */
#include "interface/menus/credits_menu.h"

namespace hamletry {

void CreditsCard::Init(Text name, Text role) {
    nameText->text = std::move(name);
    roleText->text = std::move(role);
}

void CreditsMenu::OnCreate() {
    for (const auto& [name, role] : creditsAsset.creditsList)
        creditsCardTemplate.Instantiate(cardsParentTransform.Get()).Get<CreditsCard>()->Init(name, role);
}

}  // namespace hamletry

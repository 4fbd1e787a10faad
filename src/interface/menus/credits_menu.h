/*
 * The menu instantiates a card template for each entry and lets the card fill its own labels.
 * Going back only hides the menu's object.
 */
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace hamletry {

struct CreditsData {
    Text name, role;
};

struct CreditsSO {
    std::vector<CreditsData> creditsList;  ///< In display order.
};

// The template's object must carry this component, since the menu calls Init on it right after
// instantiating.
class CreditsCard : public Component {
public:
    Ref<Label> nameText, roleText;

    void Init(Text name, Text role);
};

/// Shows one card for each entry of the credits.
class CreditsMenu : public Component {
public:
    CreditsSO creditsAsset;
    Template creditsCardTemplate;
    // The first holds the cards; the second is what the back button hides.
    Ref<Object> cardsParentTransform, creditsMenuObj;
    Ref<Button> backButton;

    void BackButton_OnClicked() { creditsMenuObj->SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override { Listen(backButton->OnClickEvent, &CreditsMenu::BackButton_OnClicked); }
};

}  // namespace hamletry

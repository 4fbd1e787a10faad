/*
 * Fits a tooltip's width to its text and shows it on hover; deselecting the widget, or clicking
 * one that unfolds a panel, hides it even while the pointer stays.
 */
#include "interface/widgets/ui_hint.h"

#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "interface/widgets/ui_button.h"
#include "interface/widgets/ui_button_selectable.h"

namespace hamletry {

void UIHint::OnCreate() {
    FitToText();
    HideHint();
    if (auto* selectable = Owner().Get<UIButtonSelectable>())
        selectable->OnDeselectEvent.Connect(*this, &UIHint::HideHint);
    // The hint would lie over the buttons that unfold.
    if (auto* button = Owner().Get<Button>(); button && Owner().Get<UIButton>())
        button->OnClickEvent.Connect(*this, &UIHint::HideHint);
}

void UIHint::OnHoverBegin() {
    FitToText();  // The language may have changed.
    hintUIObj->SetActive(true);
}

void UIHint::FitToText() {
    // The width follows the UTF-16 length of the resolved text: at 20 per character, 8 letters
    // give 160. A character that needs a surrogate pair counts twice.
    hintUIObj->Get<UIRect>()->size.x = sizePerCharacter * Utf8::Utf16Length(hintUIText->text.Resolve());
}

}  // namespace hamletry

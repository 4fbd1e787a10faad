/*
 * Init stores the prop's template and its icon, and a later selection hands that template to the
 * placement system; until a template is stored, selecting the button does nothing.
 */
#include "interface/hud/small_prop_button.h"

#include "interface/widgets/ui_button_selectable.h"
#include "placement/props/small_prop_graphical_piece.h"
#include "placement/props/small_prop_placement_system.h"

namespace hamletry {

void SmallPropButton::OnCreate() {
    Owner().Get<UIButtonSelectable>()->OnSelectEvent.Connect(*this, &SmallPropButton::Button_OnClicked);
}

void SmallPropButton::Init(const Template& smallPropGraphics) {
    if (!smallPropGraphics) return;
    smallPropGraphicalPiece = smallPropGraphics;
    // A prop without an icon leaves the button's own picture in place.
    if (const Sprite& icon = smallPropGraphics.Get<SmallPropGraphicalPiece>()->iconSprite) iconImage->sprite = icon;
}

void SmallPropButton::Button_OnClicked() {
    if (smallPropGraphicalPiece) SmallPropPlacementSystem::Instance->SelectProp(smallPropGraphicalPiece);
}

}  // namespace hamletry

#pragma once

#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"

namespace hamletry {

/// Chooses a prop whenever the `UIButtonSelectable` beside it becomes the selected one.
class SmallPropButton : public Component {
public:
    Ref<UIImage> iconImage;

    /// Takes a template with a `SmallPropGraphicalPiece`; one that is not set is ignored.
    void Init(const Template& smallPropGraphics);
    void Button_OnClicked();
    const Template& Prop() const { return smallPropGraphicalPiece; }

private:
    void OnCreate() override;

    Template smallPropGraphicalPiece;
};

}  // namespace hamletry

#pragma once

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"

namespace hamletry {

/// Shows a tooltip while the pointer, or a gamepad's focus, rests on its widget.
class UIHint : public PointerHandler {
public:
    Ref<Label> hintUIText;
    Ref<Object> hintUIObj;
    int sizePerCharacter = 20;  ///< The tooltip's width for each character.

    void HideHint() { hintUIObj->SetActive(false); }

    void OnHoverBegin() override;
    void OnHoverEnd() override { HideHint(); }

private:
    void OnCreate() override;
    void OnDisable() override { HideHint(); }
    void FitToText();
};

}  // namespace hamletry

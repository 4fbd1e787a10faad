#pragma once

#include "engine/scene/component.h"

namespace hamletry {

/// Turns the router's clicks into clicks on this object, while the pointer is over its collider.
class ClickableObject : public Component {
public:
    Event<ClickableObject&> OnLeftClickedEvent, OnRightClickedEvent;
    bool mouseOnThisObject = false;

private:
    void OnEnable() override;
    void OnPointerEnter() override { mouseOnThisObject = true; }
    void OnPointerExit() override { mouseOnThisObject = false; }
};

}  // namespace hamletry

#pragma once

#include "engine/scene/component.h"

namespace hamletry {

/// Announces its object's life, for a scene's wiring to bind to.
class ObjectEvents : public Component {
public:
    Event<> OnShownEvent, OnStartedEvent, OnHiddenEvent;

private:
    void OnEnable() override { OnShownEvent.Raise(); }
    void OnStart() override { OnStartedEvent.Raise(); }
    void OnDisable() override { OnHiddenEvent.Raise(); }
};

}  // namespace hamletry

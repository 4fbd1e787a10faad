#pragma once

#include "engine/scene/component.h"

namespace hamletry {

/// Announces where a door's inhabitant comes out, and withdraws the place when the door goes.
class Door : public Component {
public:
    static inline Event<Object&> OnDoorAddedEvent, OnDoorRemovedEvent;

    /// On the floor in front of the door, facing away from it.
    Ref<Object> spawnPointTransform;

    void DoorAdded();

private:
    void OnDisable() override;
};

}  // namespace hamletry

#pragma once

#include "engine/scene/component.h"

namespace hamletry {

/// Makes the slot of a door's spawn point walkable, even when there is no floor under it. Unlike a
/// `NavBlockComponent` it comes and goes unannounced: the door's own person is standing there and is not replaced.
class Doorstep : public Component {
private:
    void OnStart() override;
    void OnDestroy() override;

    Int3 slot{-1};
};

}  // namespace hamletry

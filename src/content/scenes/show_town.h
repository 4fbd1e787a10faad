#pragma once

#include "engine/scene/component.h"

namespace hamletry {

/// Builds the little town behind the menus, silently and piece by piece, with the player's own tools.
class ShowTown : public Component {
public:
    /// The middle of the town, half way up its houses.
    static inline const Vec3 Center{48, 5, 48};

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine Grow();
    Routine RaiseBlocks();
    Routine LayGround();
    Routine OpenWalls();
    Routine Furnish();
};

}  // namespace hamletry

#pragma once

#include "content/town/town_size.h"
#include "engine/scene/component.h"

namespace hamletry {

/// Builds the little town behind the menus, silently and piece by piece, with the player's own tools.
class ShowTown : public Component {
public:
    /// The middle of the town, half way up its houses.
    static inline const Vec3 Center = TownCenter + 5.f * Axis::Up;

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

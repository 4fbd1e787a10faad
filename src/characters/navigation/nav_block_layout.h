#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace hamletry {

/// Registers a piece's blocks that neither turn nor mirror, a second after it starts, as a `NavBlockComponent` would
/// for each, but without an object apiece: a full town has hundreds of thousands of them.
class NavBlockLayout : public Component {
public:
    /// In the space of the component's object.
    struct Slots {
        std::vector<Vec3> obstacles;  ///< Slot centres that nobody enters.
        std::vector<Vec3> floors;     ///< Slot centres open every way, with nothing to say of their kind or cost.
        Vec3 feet{0};                 ///< From a floor slot's centre to where people tread.
    };
    /// Shared by every piece of one kind. The obstacles register first, in order.
    std::shared_ptr<const Slots> slots;
    bool showDebug = false;

private:
    void OnStart() override;
    void OnDestroy() override;

    std::vector<Int3> registered;
};

}  // namespace hamletry

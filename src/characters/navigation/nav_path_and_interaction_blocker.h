#pragma once

#include "engine/scene/component.h"

namespace hamletry {

/// Closes its slot to walking, to the prop search, or to both, from two seconds after it is enabled.
class NavPathAndInteractionBlocker : public Component {
public:
    bool showDebug = false;
    bool blockPath = false, blockInteraction = false;
    Int3 coordinates{0};  ///< The slot that it blocked.

    void Block();
    /// Opens the slot to both, whoever else has closed it.
    void Unblock();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hamletry

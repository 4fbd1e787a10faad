#pragma once

#include "engine/scene/component.h"

namespace hamletry {

/// Lets a bone swing behind its parent. In a chain the bones move from the root outward, whatever their order.
class SpringBone : public Component {
public:
    Vec3 springEnd{-1, 0, 0};  ///< The bone's tip, in its own space.
    /// Gives the bone a rest pose, in Euler angles, to spring back to; otherwise it stays wherever it has swung.
    bool useSpecifiedRotation = false;
    Vec3 customRotation{0};
    float stiffness = 1;    ///< The pull along the rest direction.
    float bounciness = 40;  ///< The pull towards the rest tip.
    float dampness = 0.1f;

    float springLength() const { return glm::length(springEnd); }
    /// The simulated tip, in the world.
    Vec3 TipPosition() const { return currentTipPos; }

private:
    void OnStart() override;
    void OnUpdate() override { updated = false; }
    void OnLateUpdate() override { UpdateSpring(); }
    void UpdateSpring();

    bool updated = true;  ///< A bone that is not running is never due.
    Vec3 currentTipPos{0}, velocity{0};
    Ref<SpringBone> parBone;
};

}  // namespace hamletry

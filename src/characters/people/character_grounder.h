#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace hamletry {

class CharacterMovement;

/// Keeps a character's body on the ground, within half a unit of its path, or eases it to a height that a clip asks
/// for.
class CharacterGrounder : public Component {
public:
    Ref<Object> groundCheckTransform;  ///< The body.
    float checkStartHeight = 0.6f, checkLength = 1.2f;
    LayerMask detectableSurfaceLayers = 0;

    void EnableGroundingOverride(float value);
    void DisableGroundingOverride() { overrideGrounding = false; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CharacterMovement> characterMovement;
    bool overrideGrounding = false;
    float overridedValue = 0;
};

}  // namespace hamletry

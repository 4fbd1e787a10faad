#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hamletry {

/// The layer of the colliders that open doors.
int AgentLayer();

/// Keeps a door's leaves open while characters are in the trigger on its object, and for a while after.
class AnimatedDoor : public Component {
public:
    struct AnimatableDoorData {
        Ref<Object> doorTransform;
        Vec3 openRotation{0, 90, 0}, closeRotation{0};  ///< Local Euler angles.
    };

    std::vector<AnimatableDoorData> animatableDoorsArray;
    float animationDuration = 0.5f;
    float openDuration = 2;

    bool IsOpen() const { return opened; }
    void OpenDoor();
    void CloseDoor();

private:
    void OnTriggerStay(Collider& other) override;
    void CloseWhenDue();
    void Swing(bool open);

    bool opened = false;
    double closingTime = 0;
    Task closing;
};

}  // namespace hamletry

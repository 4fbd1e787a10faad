/*
 * Opens a door's leaves while an agent stays in the trigger and shuts them once a deadline passes.
 * Each contact moves the deadline, and a single pending task checks it.
 */
#include "characters/doors/animated_door.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace hamletry {

int AgentLayer() {
    static const int layer = Layers::Named("AI Agent");
    return layer;
}

void AnimatedDoor::OnTriggerStay(Collider& other) {
    if (other.Owner().layer == AgentLayer()) OpenDoor();
}

void AnimatedDoor::OpenDoor() {
    // This runs every frame while somebody is near, so it moves the deadline instead of scheduling anew.
    closingTime = Time::Now() + openDuration;
    if (!closing.IsPending()) CloseWhenDue();
    Swing(true);
}

void AnimatedDoor::CloseWhenDue() {
    // Opened at 0 with a duration of 2 and last touched at 1.5, the task wakes at 2, sees 3.5 and
    // waits again.
    closing = Invoke(static_cast<float>(closingTime - Time::Now()),
                     [this, due = closingTime] { closingTime > due ? CloseWhenDue() : CloseDoor(); });
}

void AnimatedDoor::CloseDoor() { Swing(false); }

void AnimatedDoor::Swing(bool open) {
    // Repeated calls stop here, so a running swing is not restarted every frame.
    if (std::exchange(opened, open) == open) return;
    for (const AnimatableDoorData& leaf : animatableDoorsArray)
        Tween::RotateLocal(*leaf.doorTransform, Euler(open ? leaf.openRotation : leaf.closeRotation),
                           {.duration = animationDuration, .ease = Ease::OutQuad});
}

}  // namespace hamletry

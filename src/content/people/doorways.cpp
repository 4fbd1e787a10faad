/*
 * Gives a door's spawn point a doorstep, a ground box whose top is 0.01 below it, and a trigger
 * that works the leaves.
 */
#include "content/people/doorways.h"

#include "characters/doors/animated_door.h"
#include "characters/doors/doorstep.h"
#include "content/navigation/nav_kit.h"
#include "engine/physics/collider.h"

namespace hamletry {

void WelcomePeople(Object& spawnPoint, const std::vector<DoorLeaf>& leaves) {
    spawnPoint.Add<Doorstep>();
    AddGround(spawnPoint, {{-0.5f, -0.2f, -0.5f}, {0.5f, -0.01f, 0.5f}});

    // The trigger spans heights 0.3 to 1.1 above the spawn point, clear of the ground box, and
    // reacts to the agents' layer.
    Object& porch = spawnPoint.AddChild("Porch", {0, 0.7f, 0});
    auto& trigger = porch.Add<BoxCollider>();
    trigger.size = {1, 0.8f, 0.8f};
    trigger.isTrigger = true;
    trigger.triggeredBy = Layers::Mask(AgentLayer());

    auto& door = porch.Add<AnimatedDoor>();
    door.animationDuration = 0.45f;
    for (const DoorLeaf& leaf : leaves) door.animatableDoorsArray.push_back({leaf.hinge, {0, leaf.openYaw, 0}});
}

}  // namespace hamletry

/*
 * Tells listeners when a door's spawn point comes and goes.
 */
#include "addons/walls/door.h"

namespace hamletry {

void Door::DoorAdded() { OnDoorAddedEvent.Raise(*spawnPointTransform); }

void Door::OnDisable() { OnDoorRemovedEvent.Raise(*spawnPointTransform); }

}  // namespace hamletry

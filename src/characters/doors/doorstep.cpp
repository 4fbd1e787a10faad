#include "characters/doors/doorstep.h"

#include "characters/navigation/pathfinding_system.h"
#include "engine/scene/object.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {

void Doorstep::OnStart() {
    static const auto everyWay = std::make_shared<const NavInfo>(
        NavDirections(NavInfo::AllDirections().begin(), NavInfo::AllDirections().end()));
    if (!PathfindingSystem::Instance) return;
    slot = Grid3By3::GetSlotCoordinatesFromPosition(Owner().Position() + Axis::Up * 0.5f);
    // Whatever else is in the slot knows better where feet go.
    constexpr int LowestPriority = -100;
    PathfindingSystem::Instance->RegisterNavBlock(slot, everyWay, SlotData::Empty, 1, Owner(), Owner(), Owner(),
                                                  LowestPriority);
}

void Doorstep::OnDestroy() {
    if (PathfindingSystem::Instance) PathfindingSystem::Instance->UnregisterNavBlock(slot, Owner());
}

}  // namespace hamletry

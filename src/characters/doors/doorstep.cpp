#include "characters/doors/doorstep.h"

#include "characters/navigation/pathfinding_system.h"
#include "engine/scene/object.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {
namespace {

/// Whatever else is in the slot knows better where feet go.
constexpr int LowestPriority = -100;

/// Every way but up the wall, which would lead from a landing stage onto the quay above it.
std::shared_ptr<const NavInfo> WaysFrom(const Object& spawnPoint) {
    const Int3 ontoWall = Dir::Up - Int3(glm::round(spawnPoint.Forward()));
    auto ways = std::make_shared<NavInfo>();
    for (NavDirection direction : NavInfo::AllDirections()) {
        const Int3 step = NavInfo::DirectionDisplacement(direction);
        if (step != Dir::Up && step != ontoWall) ways->AllowedDirections.push_back(direction);
    }
    return ways;
}

}  // namespace

void Doorstep::OnStart() {
    if (!PathfindingSystem::Instance) return;
    Object& center = Owner().AddChild("Doorstep", Axis::Up * 0.5f);
    slot = Grid3By3::GetSlotCoordinatesFromPosition(center.Position());
    PathfindingSystem::Instance->RegisterNavBlock(slot, WaysFrom(Owner()), SlotData::Empty, 1, Owner(), {center},
                                                  {Owner()}, LowestPriority);
}

void Doorstep::OnDestroy() {
    if (PathfindingSystem::Instance) PathfindingSystem::Instance->UnregisterNavBlock(slot, Owner());
}

}  // namespace hamletry

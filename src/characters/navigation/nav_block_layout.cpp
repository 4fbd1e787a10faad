/*
 * Registers a whole list of slots for one object and remembers each, so that destruction withdraws
 * exactly those. Each slot uses one of two shared direction lists, empty or complete. A turn or a
 * mirror changes neither, so only the centres have to pass through the object's transform.
 */
#include "characters/navigation/nav_block_layout.h"

#include "characters/navigation/nav_block_component.h"
#include "characters/navigation/pathfinding_system.h"
#include "engine/scene/object.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {
namespace {

/// Long enough for a piece to have finished growing, as for a `NavBlockComponent`.
constexpr float RegistrationDelay = 1;

const std::shared_ptr<const NavInfo>& Solid() {
    static const auto solid = std::make_shared<const NavInfo>();
    return solid;
}

const std::shared_ptr<const NavInfo>& Open() {
    static const auto open =
        std::make_shared<const NavInfo>(NavInfo{{NavInfo::AllDirections().begin(), NavInfo::AllDirections().end()}});
    return open;
}

}  // namespace

void NavBlockLayout::OnStart() {
    Invoke(RegistrationDelay, [this] {
        PathfindingSystem* graph = PathfindingSystem::Instance.Get();
        if (!graph || !slots) return;
        const auto add = [&](Vec3 center, const std::shared_ptr<const NavInfo>& ways, NavPoint waypoint) {
            const Int3 slot = Grid3By3::GetSlotCoordinatesFromPosition(Owner().TransformPoint(center));
            graph->RegisterNavBlock(slot, ways, SlotData::Empty, 1, Owner(), {Owner(), center}, std::move(waypoint), 0);
            registered.push_back(slot);
            NavBlockComponent::OnBlockAddedEvent.Raise(slot);
        };
        registered.reserve(slots->obstacles.size() + slots->floors.size());
        // Obstacles carry no waypoint, since no step can enter them.
        for (Vec3 center : slots->obstacles) add(center, Solid(), {});
        for (Vec3 center : slots->floors) add(center, Open(), {Owner(), center + slots->feet});
    });
}

void NavBlockLayout::OnDestroy() {
    for (Int3 slot : registered) {
        // A slot that was registered twice is listed twice: the first pass removes both
        // registrations and the second finds none, but each raises its event.
        if (PathfindingSystem::Instance) PathfindingSystem::Instance->UnregisterNavBlock(slot, Owner());
        NavBlockComponent::OnBlockRemovedEvent.Raise(slot);
    }
}

}  // namespace hamletry

/*
 * Puts nav blocks, path blockers and ground colliders on child objects of a piece, so that they
 * move with it. Walkways, obstacles and barriers all go through `AddBlock` and differ in the
 * directions and priority they set, while detours use a blocker component and ground is a plain
 * box collider.
 */
#include "content/navigation/nav_kit.h"

#include <algorithm>

#include "characters/navigation/nav_block_component.h"
#include "characters/navigation/nav_path_and_interaction_blocker.h"
#include "engine/physics/collider.h"

namespace hamletry {
namespace {

/// From a slot's centre to its floor, less a hair, so that rounding never puts a waypoint into the slot below.
const Vec3 DownToFloor{0, -0.499f, 0};

// The new child is both the block's owner and its grid point, so callers can reach it through
// `Owner()`.
NavBlockComponent& AddBlock(Object& piece, Vec3 slot) {
    Object& center = piece.AddChild("Nav block", slot);
    auto& block = center.Add<NavBlockComponent>();
    block.centerPointForGrid = center;
    return block;
}

}  // namespace

Vec3 FloorOf(Vec3 feet) { return DownToFloor + feet; }

NavDirections Ways::All() { return Except({}); }

NavDirections Ways::Level() {
    return {NavDirection::Left, NavDirection::Right, NavDirection::Forward, NavDirection::Back};
}

// Setting the height of a displacement to zero before comparing closes the slanting ways over a
// side too: with (0, 0, 1) closed, (0, 1, 1) goes as well as (0, 0, 1).
NavDirections Ways::Except(std::initializer_list<Int3> closedSides) {
    NavDirections open(NavInfo::AllDirections().begin(), NavInfo::AllDirections().end());
    for (Int3 side : closedSides)
        std::erase_if(open,
                      [&](NavDirection way) { return NavInfo::DirectionDisplacement(way) * Int3(1, 0, 1) == side; });
    return open;
}

void AddWalkway(Object& piece, Vec3 slot, Walkway walkway) {
    NavBlockComponent& block = AddBlock(piece, slot);
    // A full set of directions looks the same however the piece is turned, so it needs no
    // orienting. The size has to be read before the directions are moved out below.
    block.orientDirectionsAccordingToGraphicsOrientation = walkway.directions.size() < NavInfo::DirectionCount;
    block.objectToMatchOrientationWith = block.Owner();
    block.directions = std::move(walkway.directions);
    block.blockType = walkway.kind;
    block.centerPointForCharacter = {block.Owner(), FloorOf(walkway.feet)};
    block.centerPointForCharacterPriority = walkway.priority;
    block.TravelCost = walkway.cost;
}

void AddObstacle(Object& piece, Vec3 slot) {
    AddBlock(piece, slot).orientDirectionsAccordingToGraphicsOrientation = false;
}

void AddObstacleLayer(Object& piece, Vec3 middleSlot) {
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z) AddObstacle(piece, middleSlot + Vec3(x, 0, z));
}

// Priority -2 is below a tile's floor, so the floor keeps deciding kind and feet while the closed
// sides still count.
void AddBarrier(Object& piece, Vec3 slot, std::initializer_list<Int3> closedSides) {
    AddWalkway(piece, slot, {.directions = Ways::Except(closedSides), .priority = -2});
}

void AddDetour(Object& piece, Vec3 slot) {
    auto& blocker = piece.AddChild("Detour", slot).Add<NavPathAndInteractionBlocker>();
    blocker.blockPath = blocker.blockInteraction = true;
}

int GroundLayer() { return Layers::Named("Ground"); }

void AddGround(Object& piece, const Bounds& box) {
    Object& ground = piece.AddChild("Ground", box.Center());
    ground.layer = GroundLayer();
    ground.Add<BoxCollider>().size = box.Size();
}

}  // namespace hamletry

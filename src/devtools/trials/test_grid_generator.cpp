/*
 * Lays out a fixed level from templates and, separately, keeps the latest traced path for drawing.
 * `TracePathTo` copies the coordinates of the path's blocks into `blocks`, and `OnDrawGizmos`
 * reads them from there.
 */
#include "devtools/trials/test_grid_generator.h"

#include "characters/people/character_component.h"
#include "devtools/overlays/navigation_overlays.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {

void TestGridGenerator::CreateDebugLevel() {
    // Steps of three slots set the blocks side by side: x at 0, 3, 6, 9 and z at 0, 3, 6 make
    // twelve.
    for (int x = 0; x <= 9; x += 3)
        for (int z = 0; z <= 6; z += 3) CreateBlock({x, 0, z});
    for (const Vec3 upper : {Vec3(9, 3, 0), Vec3(9, 3, 3), Vec3(9, 3, 6), Vec3(6, 3, 3)}) CreateBlock(upper);

    CreateRightLadder({7, 3, 6});
    CreateRightLadder({7, 3, 1});
    CreateForwardLadder({5, 3, 1});

    CreateRoads({0, 2, 6}, {7, 2, 6});
    CreateRoads({3, 2, 5}, {3, 2, 1});
    CreateRoads({4, 2, 1}, {7, 2, 1});
    CreateRoads({8, 5, 1}, {10, 5, 1});
    CreateRoads({8, 5, 6}, {10, 5, 6});
    CreateRoads({10, 5, 2}, {10, 5, 5});

    CreateCharacter({0, 1.5f, 0});
    CreateCharacter({6, 4.5f, 3});
}

void TestGridGenerator::CreateRoads(Int3 from, Int3 to) const {
    // The sign gives a step of -1, 0 or 1 per axis, so the ends must lie on one axis or an exact
    // diagonal, or the loop never meets its end. Both ends get a road: {3, 2, 5} to {3, 2, 1}
    // makes five.
    const Int3 step = glm::sign(to - from);
    for (Int3 slot = from; slot != to + step; slot += step) CreateRoad(slot);
}

void TestGridGenerator::TracePathTo(Int3 slot) {
    startPoint = askingCharacter->GetDepartureCoordinates();
    endPoint = slot;
    // Cleared before the search, so that a failed one leaves no stale path on show.
    blocks.clear();
    if (const auto path = pathfindingSystem->FindPath(startPoint, endPoint, -1))
        for (const NavBlock* block : *path) blocks.push_back({block->Coordinates});
}

void TestGridGenerator::OnDrawGizmos() {
    const auto center = [this](std::size_t i) {
        return Grid3By3::GetPositionFromSlotCoordinates(blocks[i].Coordinates);
    };
    for (std::size_t i = 1; i < blocks.size(); ++i)
        GizmosExtended::DrawArrow(center(i - 1), center(i) - center(i - 1), GizmoColors::Green);
    if (!blocks.empty()) DebugDraw::Sphere(center(blocks.size() - 1), 0.3f, GizmoColors::Green);
    DrawOccupiedSlots(0);
}

}  // namespace hamletry

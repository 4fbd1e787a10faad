/*
 * Draws what pathfinding works with: registered slots, the latest path, occupied slots, and the
 * blocks, props and blockers in the scene. The graph and path overlays read the single
 * `PathfindingSystem`, which must exist while they draw. The block and prop overlays go through
 * `DrawInspected`, which chooses components and passes each to the `Draw` overload for its type;
 * their `inspection` must be set beforehand.
 */
#include "devtools/overlays/navigation_overlays.h"

#include "characters/navigation/nav_block_component.h"
#include "characters/navigation/nav_block_layout.h"
#include "characters/navigation/nav_path_and_interaction_blocker.h"
#include "characters/navigation/pathfinding_system.h"
#include "characters/people/character_component.h"
#include "characters/props/prop_component.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {

using namespace GizmoColors;

namespace {

Vec3 CenterOf(Int3 slot) { return Grid3By3::GetPositionFromSlotCoordinates(slot); }

// An unset point falls back to the component's own object, so a marker appears either way.
Vec3 PlaceOf(const Ref<Object>& point, const Component& fallback) {
    return (point ? *point : fallback.Owner()).Position();
}

void Draw(const NavBlockComponent& block) {
    const Vec3 center = PlaceOf(block.centerPointForGrid, block);
    // Red means that the block has no open direction at all; with one or more it is yellow and
    // gets arrows.
    const Color color = block.directions.empty() ? Red : Yellow;
    DebugDraw::Sphere(center, 0.1f, color);
    if (block.centerPointForCharacter) DebugDraw::Sphere(block.centerPointForCharacter.Position(), 0.1f, color);
    // Displacements can differ in length, so they are normalized: each shaft measures 0.3. The
    // head is shortened to 0.12 because the default of 0.25 would nearly cover the shaft.
    for (const NavDirection direction : block.directions)
        GizmosExtended::DrawArrow(center, 0.3f * Normalized(NavInfo::DirectionDisplacement(direction)), Green, 0.12f);
}

void Draw(const NavBlockLayout& layout) {
    if (!layout.slots) return;
    // Obstacles and floors are stored relative to the layout's object, so the markers move and
    // turn with it.
    for (const Vec3 obstacle : layout.slots->obstacles)
        DebugDraw::Sphere(layout.Owner().TransformPoint(obstacle), 0.1f, Red);
    for (const Vec3 floor : layout.slots->floors) {
        DebugDraw::Sphere(layout.Owner().TransformPoint(floor), 0.1f, Yellow);
        // `feet` is added before the transform, so this offset turns with the object too.
        DebugDraw::Sphere(layout.Owner().TransformPoint(floor + layout.slots->feet), 0.1f, Yellow);
    }
}

void Draw(const PropComponent& prop) {
    DebugDraw::Cube(PlaceOf(prop.gridCenterTransform, prop), Vec3(0.6f), Red);
    for (const auto& point : prop.interactionPointsList) {
        // A point needs both transforms; with one missing, neither cube is drawn.
        if (!point.approachingPointTransform || !point.interactionPointTransform) continue;
        DebugDraw::Cube(point.approachingPointTransform->Position(), Vec3(0.2f), Yellow);
        DebugDraw::Cube(point.interactionPointTransform->Position(), Vec3(0.2f), Green);
    }
}

void Draw(const NavPathAndInteractionBlocker& blocker) { DebugDraw::Sphere(blocker.Owner().Position(), 0.2f, Black); }

// The member pointer lets each class name its own flag. Overloads of `Draw` have to be declared
// above this template, because lookup by argument type does not search the unnamed namespace.
template <class T>
void DrawInspected(const Inspection& inspection, bool T::*asks) {
    for (const T* component : Scene::Root().GetAllInChildren<T>())
        if (component->IsLive() && (component->*asks || inspection.Covers(*component))) Draw(*component);
}

}  // namespace

void DrawOccupiedSlots(float lift) {
    for (const Ref<CharacterComponent>& character : PathfindingSystem::Instance->Characters)
        for (const Int3 slot : character->OccupiedCoordinates())
            DebugDraw::Cube(CenterOf(slot) + lift * Axis::Up, Vec3(0.9f), Red);
}

void GraphOverlay::OnDrawGizmos() {
    const PathfindingSystem& graph = *PathfindingSystem::Instance;
    if (graph.showRegisteredBlocksDebug)
        for (const auto& [slot, block] : graph.RegisteredBlocks) DebugDraw::Sphere(CenterOf(slot), 0.2f, Blue);
    if (graph.showRegisteredPropsDebug)
        for (const auto& [slot, props] : graph.RegisteredPointsOfInterest)
            DebugDraw::Sphere(CenterOf(slot), 0.2f, Blue);
}

void PathOverlay::OnDrawGizmos() {
    // These points are world positions already, unlike the slots elsewhere, which pass through
    // `CenterOf`.
    for (const Vec3 point : PathfindingSystem::Instance->lastPathPoints) DebugDraw::Sphere(point, 0.3f, Red);
    DrawOccupiedSlots(1);
}

void NavBlockOverlay::OnDrawGizmos() {
    DrawInspected(*inspection, &NavBlockComponent::showDebug);
    DrawInspected(*inspection, &NavBlockLayout::showDebug);
    DrawInspected(*inspection, &NavPathAndInteractionBlocker::showDebug);
}

void UsablePropOverlay::OnDrawGizmos() { DrawInspected(*inspection, &PropComponent::enableDebugVisuals); }

}  // namespace hamletry

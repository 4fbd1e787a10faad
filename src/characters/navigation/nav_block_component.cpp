/*
 * Puts a piece's block into the navigation graph after the delay and takes it out again on
 * destruction. The directions are first turned, then mirrored, and only then registered. The slot
 * is remembered, because removal must name the same one. A block that never registered raises no
 * removed event.
 */
#include "characters/navigation/nav_block_component.h"

#include <algorithm>

#include "characters/navigation/pathfinding_system.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "world/editor/level_editor_component.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {
namespace {

/// Long enough for a piece to have finished growing.
constexpr float RegistrationDelay = 1;

// Compares the axis under the full transform with the same axis under rotation alone: they point
// opposite ways when a negative scale flips it. The 0 keeps the object's position out of the
// result.
bool IsMirroredOn(const Object& object, Vec3 ownAxis) {
    return glm::dot(Vec3(object.LocalToWorld() * Vec4(ownAxis, 0)), object.Rotation() * ownAxis) < 0;
}

}  // namespace

void NavBlockComponent::OnStart() {
    Invoke(RegistrationDelay, [this] {
        if (orientDirectionsAccordingToGraphicsOrientation) Guarded([this] { RotateAndMirrorDirections(); });
        RegisterOnPathFindingSystem();
    });
}

void NavBlockComponent::OnDestroy() {
    if (!registered) return;
    if (PathfindingSystem::Instance) PathfindingSystem::Instance->UnregisterNavBlock(coordinates, Owner());
    OnBlockRemovedEvent.Raise(coordinates);
}

Int3 NavBlockComponent::CoordinatesOnGrid() const {
    return Grid3By3::GetSlotCoordinatesFromPosition((centerPointForGrid ? *centerPointForGrid : Owner()).Position());
}

void NavBlockComponent::RotateAndMirrorDirections() {
    // A normalized yaw of 270 gives 3 turns, which take `Left` over `Forward` and `Right` to
    // `Back`.
    const int turns = LevelEditorComponent::GetNormalizedRotation(static_cast<int>(Owner().YawAngle())) / 90;
    yRotationForDirections = static_cast<float>(turns);
    for (int turn = 0; turn < turns; ++turn) RotateDirections();
    MirrorDirections();
}

void NavBlockComponent::RotateDirections() {
    std::ranges::transform(directions, directions.begin(), NavInfo::DirectionRotation_90Degree);
}

void NavBlockComponent::MirrorDirections() {
    if (!objectToMatchOrientationWith) return;
    // After an odd number of quarter turns the piece's own right lies along the grid's forward
    // axis, so a flip of its right exchanges forward and back instead. `yRotationForDirections`
    // must therefore be set before this runs.
    const bool axesSwapped = yRotationForDirections == 1 || yRotationForDirections == 3;
    if (IsMirroredOn(*objectToMatchOrientationWith, Axis::Right)) axesSwapped ? Z_Mirror() : X_Mirror();
    if (IsMirroredOn(*objectToMatchOrientationWith, Axis::Forward)) axesSwapped ? X_Mirror() : Z_Mirror();
}

void NavBlockComponent::X_Mirror() { std::ranges::transform(directions, directions.begin(), NavInfo::MirroredOnX); }

void NavBlockComponent::Z_Mirror() { std::ranges::transform(directions, directions.begin(), NavInfo::MirroredOnZ); }

void NavBlockComponent::RegisterOnPathFindingSystem() {
    if (!PathfindingSystem::Instance) return;
    // Kept for `OnDestroy`, since the object may have moved by then.
    coordinates = CoordinatesOnGrid();
    PathfindingSystem::Instance->RegisterNavBlock(coordinates, AllowedDirections, blockType, TravelCost, Owner(),
                                                  {centerPointForGrid}, centerPointForCharacter,
                                                  centerPointForCharacterPriority);
    registered = true;
    OnBlockAddedEvent.Raise(coordinates);
}

}  // namespace hamletry

/*
 * Carries out a walk as a chain of strides. MoveToPoint stores the path, BeginStride starts a
 * tween to the current waypoint, and the tween's end calls EndStride, which either begins the next
 * stride or completes the walk. A stride under way is not broken off: cancelling just ends the
 * walk around it, and a walk requested in the meantime waits for EndStride to take it up.
 */
#include "characters/people/character_movement.h"

#include <cmath>

#include "characters/navigation/pathfinding_system.h"
#include "characters/people/character_animator.h"
#include "characters/people/character_component.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {
namespace {

/// A ladder is named for the way its wall looks, and climbers face that wall.
std::optional<float> YawOfClimbers(SlotData kind) {
    switch (kind) {
        case SlotData::Ladder_Forward: return 180;
        case SlotData::Ladder_Back: return 0;
        case SlotData::Ladder_Right: return -90;
        case SlotData::Ladder_Left: return 90;
        default: return std::nullopt;
    }
}

}  // namespace

void CharacterMovement::OnCreate() {
    component = Owner().Get<CharacterComponent>();
    animator = Owner().Get<CharacterAnimator>();
}

void CharacterMovement::MoveToPoint(Int3 destination, std::function<void()> completion) {
    PathfindingSystem::Path blocks;
    auto waypoints = PathfindingSystem::Instance->PathToDestination(*component, destination, blocks);
    if (waypoints.empty()) return;

    waypointsBlockInfoList = std::move(waypoints);
    waypointSlots.clear();
    for (const NavBlock* block : blocks) waypointSlots.push_back(block->Coordinates);
    currentWaypointIndex = 0;
    walkCompletion = std::move(completion);
    strideIsOfEarlierWalk = slotBeingEntered.has_value();
    // A path of one waypoint ends here: the index becomes 1, which equals the count, so the walk
    // completes without a stride.
    if (!UpdateDestination()) return MovementCompleted();

    OnPathMovementStarted.Raise();
    moving = true;
    if (!slotBeingEntered) BeginStride();
}

void CharacterMovement::CancelMovement(std::function<void()> callback) {
    // A character that is not walking gets no callback.
    if (!std::exchange(moving, false)) return;
    walkCompletion = nullptr;
    cancellation = Invoke(Time::Delta(), std::move(callback));
}

void CharacterMovement::PlaceAt(Vec3 position) {
    Owner().SetPosition(position);
    // The block last reached would otherwise still supply the height from which the character's
    // slot is worked out.
    currentNavBlockInfo.reset();
}

// Checked again before each stride, as blocks may have changed since the path was found. With
// three waypoints, heading for 1 looks above 1 and 2, and heading for 2 looks above 2 alone.
bool CharacterMovement::UpdateDestination() {
    const int current = ++currentWaypointIndex, count = static_cast<int>(waypointSlots.size());
    return current < count &&
           PathfindingSystem::Instance->CanStep(waypointSlots[current - 1], waypointSlots[current]) &&
           IsOpenOverhead(current) && (current + 1 == count || IsOpenOverhead(current + 1));
}

bool CharacterMovement::IsOpenOverhead(int waypointIndex) const {
    const std::optional<Vec3> position = WaypointPosition(waypointIndex);
    if (!position) return false;
    const Int3 above = Grid3By3::GetSlotCoordinatesFromPosition(*position) + Dir::Up;
    const NavBlock* block = PathfindingSystem::Instance->BlockByCoordinate(above);
    return !block || !block->HasSolid();
}

void CharacterMovement::MovementCompleted() {
    // A handler may start the next walk at once.
    const auto completion = std::exchange(walkCompletion, nullptr);
    moving = false;
    // If an earlier walk's stride is still running, its EndStride will stop the animation.
    if (!slotBeingEntered) StandStill();
    OnPathMovementCompleted.Raise();
    if (completion) completion();
}

void CharacterMovement::BeginStride() {
    const NavBlockInfo& waypoint = waypointsBlockInfoList[currentWaypointIndex];
    slotBeingEntered = waypointSlots[currentWaypointIndex];

    // Only the step over the top of a ladder is walked. Every other way off it begins with hands on the rungs.
    const std::optional<float> ladder = YawOfClimbers(waypointsBlockInfoList[currentWaypointIndex - 1].BlockType);
    const Vec3 step(*slotBeingEntered - waypointSlots[currentWaypointIndex - 1]);
    // For a climber facing yaw 0, a step of (0, 1, 1) scores 1 and is walked unless it leads to
    // another ladder, while (0, 1, 0) scores 0 and (0, 0, -1) scores -1, so both are climbed.
    const bool stepsOffLadder = ladder && glm::dot(step, Yaw(*ladder) * Axis::Forward) < 0.5f;
    isClimbing = waypoint.IsLadder() || stepsOffLadder;
    isClimbing ? animator->SwitchToClimbing() : animator->SwitchToWalking();
    if (waypoint.IsLadder() || !stepsOffLadder) Turn(GetTargetYAngle());
    // The waypoint is captured by copy, because a new walk may replace the list before the tween
    // ends.
    Tween::Move(Owner(), CurrentWaypoint(),
                {.duration = blockMoveDuration, .onComplete = [this, waypoint] { EndStride(waypoint); }});
}

void CharacterMovement::EndStride(NavBlockInfo reached) {
    slotBeingEntered.reset();
    currentNavBlockInfo = std::move(reached);
    const bool alreadyAdvanced = std::exchange(strideIsOfEarlierWalk, false);
    if (!moving) return StandStill();
    // MoveToPoint had already advanced the index to 1 while the old stride ran. Stepping back to 0
    // lets UpdateDestination choose 1 again; without this, waypoint 1 would be skipped.
    if (alreadyAdvanced) --currentWaypointIndex;
    UpdateDestination() ? BeginStride() : MovementCompleted();
}

void CharacterMovement::StandStill() {
    animator->SwitchToIdle();
    isClimbing = false;
}

void CharacterMovement::Turn(float yaw) {
    if (!turn.IsPending()) turn = Tween::Rotate(Owner(), Yaw(yaw), {.duration = turnDuration});
}

float CharacterMovement::GetTargetYAngle() const {
    if (const auto yaw = YawOfClimbers(waypointsBlockInfoList[currentWaypointIndex].BlockType)) return *yaw;
    const Vec3 way = Normalized(CurrentWaypoint() - Owner().Position());
    // A way of (1, 0, 0) gives 90 degrees and (0, 0, -1) gives 180.
    return glm::degrees(std::atan2(way.x, way.z));
}

std::optional<Vec3> CharacterMovement::WaypointPosition(int waypointIndex) const {
    if (waypointIndex < 0 || waypointIndex >= std::ssize(waypointsBlockInfoList)) return std::nullopt;
    const NavPoint& center = waypointsBlockInfoList[waypointIndex].navigationCenter;
    return center ? std::optional(center.Position()) : std::nullopt;
}

Vec3 CharacterMovement::Leg(int fromIndex) const {
    const auto from = WaypointPosition(fromIndex), to = WaypointPosition(fromIndex + 1);
    return from && to ? Normalized(*to - *from) : Vec3(0);
}

}  // namespace hamletry

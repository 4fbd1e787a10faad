#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "characters/navigation/nav_block.h"
#include "engine/scene/component.h"

namespace hamletry {

class CharacterAnimator;
class CharacterComponent;

/// Walks a character along a path, with a turn and a straight stride for each waypoint. A walk ends early before
/// covered ground, and where the town has changed so that the next step is no longer possible.
class CharacterMovement : public Component {
public:
    Event<> OnPathMovementStarted;
    Event<> OnPathMovementCompleted;  ///< The walk ended by itself.

    float blockMoveDuration = 0.5f, turnDuration = 0.2f;

    /// Starts a walk; `completion` is called once when it ends by itself. Without a path nothing happens.
    void MoveToPoint(Int3 destination, std::function<void()> completion);
    /// Ends the running walk, if any, and calls back in the next frame. The stride under way is finished.
    void CancelMovement(std::function<void()> callback);
    /// Puts a character that is standing still somewhere else.
    void PlaceAt(Vec3 position);

    bool IsMoving() const { return moving; }
    bool IsCancelingMovement() const { return cancellation.IsPending(); }
    bool IsClimbing() const { return isClimbing; }
    /// The slot that the stride under way leads to.
    const std::optional<Int3>& SlotBeingEntered() const { return slotBeingEntered; }
    /// The waypoint last reached.
    const std::optional<NavBlockInfo>& CurrentNavBlockInfo() const { return currentNavBlockInfo; }

    /// The waypoint being headed for.
    Vec3 CurrentWaypoint() const { return WaypointPosition(currentWaypointIndex).value_or(Vec3(0)); }
    /// Unit vectors along the legs after and before that waypoint; zero where there is none.
    Vec3 NextVector() const { return Leg(currentWaypointIndex); }
    Vec3 PreviousVector() const { return Leg(currentWaypointIndex - 1); }
    Vec3 CurrentMovementDirection() const { return NextVector(); }

private:
    void OnCreate() override;

    /// Moves on to the next waypoint. False when the walk ends instead.
    bool UpdateDestination();
    bool IsOpenOverhead(int waypointIndex) const;
    void MovementCompleted();
    void BeginStride();
    void EndStride(NavBlockInfo reached);
    void StandStill();
    void Turn(float yaw);
    float GetTargetYAngle() const;
    std::optional<Vec3> WaypointPosition(int waypointIndex) const;
    Vec3 Leg(int fromIndex) const;

    Ref<CharacterComponent> component;
    Ref<CharacterAnimator> animator;

    std::vector<NavBlockInfo> waypointsBlockInfoList;
    std::vector<Int3> waypointSlots;
    int currentWaypointIndex = 0;
    std::function<void()> walkCompletion;

    std::optional<NavBlockInfo> currentNavBlockInfo;
    std::optional<Int3> slotBeingEntered;
    bool moving = false, isClimbing = false;
    bool strideIsOfEarlierWalk = false;
    Task turn, cancellation;
};

}  // namespace hamletry

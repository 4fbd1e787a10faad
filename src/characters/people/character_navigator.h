#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace hamletry {

class CharacterComponent;
class CharacterGrounder;
class CharacterMovement;
class CharacterPointOfInterestInteraction;
class PropComponent;

/// A character's mind: every 0.1 s it decides whether to stand, to stroll or to use a prop. It also knows which door
/// the character belongs to.
class CharacterNavigator : public Component {
public:
    enum class State { Idle = 0, Walking = 1, Interacting = 2 };

    bool handleManually = true;            ///< The player decides instead.
    std::vector<State> statePatternsList;  ///< What a change of state draws from; repeats add weight. Not empty.
    Vec2 idleStateDurationMinMax{3, 7}, walkStateDurationMinMax{7, 15};
    /// A stroll's budget is the number of slots that are flooded to find its end; the upper bound is excluded.
    int moveDestinationMinDistance = 3, moveDestinationMaxDistance = 5;
    int moveDestinationDistance = 1;  ///< The budget drawn last.
    int interestPointsDetectionDistance = 5;

    Ref<Object> MySpawnPoint;
    Vec4 MyInitialCoords{0};  ///< The spawn key.
    int myIndex = 0;          ///< The template's place in `AIManager::charactersList`.

    State CurrentState() const { return currentState; }
    Int3 GetMyCoords() const;
    /// The pose that is saved: half a unit lower while the state is `Interacting`, and in Euler angles.
    Vec3 lastCorrectPosition() const;
    Vec3 lastCorrectRotation() const;
    bool IsClimbing() const;
    bool IsUsingProp() const;
    /// Also while sliding to and from it.
    bool IsAtProp() const;

    void SetState(State state);
    void ChangeState();
    void TryMovingTowardsRandomPoint();
    void TryInteractingWithNearbyInterestPoint();
    std::vector<Ref<PropComponent>> PointsOfInterestWithinReach(int distance) const;

    /// Ignored while the character walks or uses a prop.
    void MoveToPoint(Int3 slot);
    void InteractWithProp(PropComponent& prop);
    void EnableManualControl();
    /// The character strolls again ten seconds after it is free, or at once on a ladder.
    void DisableManualControl();
    /// Does nothing unless a walk is running.
    void ForceCancelMovement(std::function<void()> action);
    void ForceCancelInteraction(std::function<void()> action);
    /// Cuts short the walk or the use that is under way and calls `action` afterwards. False when there is neither.
    bool Interrupt(std::function<void()> action);

    /// Hands the door back to the spawner, if it is still there, and removes the character.
    void DestroyCharacter();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    bool IsBusy() const;
    bool HasDoor() const;
    void UpdateAgentState();
    void MovementCompleted();
    void InteractionCompleted();
    void CheckSpawnPoint();
    /// A doorstep may be taken, and a town may have been saved while its people sat on benches or climbed.
    void FindFooting();
    void RescueIfStranded();

    Ref<CharacterComponent> characterComponent;
    Ref<CharacterMovement> movement;
    Ref<CharacterPointOfInterestInteraction> pointOfInterestInteraction;
    Ref<CharacterGrounder> characterGrounder;

    State currentState = State::Idle;
    float stateRemainingDuration = 0;
    int strandedSteps = 0;
    bool settingOff = false;
    Task setToWalking;
};

}  // namespace hamletry

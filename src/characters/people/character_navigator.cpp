/*
 * Runs a character's life through a repeating decision: it first checks whether the character is
 * stranded, then counts down the current state and tries to stroll or to use a prop. Walks and
 * interactions run in their own components and report back through events, which lead to the next
 * stroll or a new state. Manual control suspends the decisions about states, but not the rescue.
 * The components are looked up in OnCreate because OnEnable and OnStart already use them.
 */
#include "characters/people/character_navigator.h"

#include "characters/navigation/footing.h"
#include "characters/navigation/pathfinding_system.h"
#include "characters/people/ai_manager.h"
#include "characters/people/character_component.h"
#include "characters/people/character_grounder.h"
#include "characters/people/character_movement.h"
#include "characters/props/character_point_of_interest_interaction.h"
#include "characters/props/prop_component.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "world/editor/level_editor_component.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {
namespace {

constexpr float DecisionPeriod = 0.1f;
// At 0.1 seconds a decision, 30 stranded decisions in a row take about 3 seconds.
constexpr int StepsUntilRescue = 30;
constexpr float PauseAfterSteering = 10;

// Passed where no callback is wanted, since calling an empty std::function throws.
void Nothing() {}

PathfindingSystem& Graph() { return *PathfindingSystem::Instance; }

bool IsRoofedOver(PropComponent& prop) {
    const Int3 slot = prop.GetGridCoords();
    // A block in either slot counts, solid or not.
    return Graph().BlockByCoordinate(slot + Dir::Up) || Graph().BlockByCoordinate(slot + 2 * Dir::Up);
}

/// The doorstep itself or, when a roof, a tree or a pond has taken it, the nearest open floor. In a town without any,
/// people stay indoors.
Vec3 PlaceAtDoor(const Object& spawnPoint) {
    const Vec3 doorstep = spawnPoint.Position();
    if (HasRoomToStand(Grid3By3::GetSlotCoordinatesFromPosition(doorstep + Axis::Up * 0.5f))) return doorstep;
    return NearestFooting(doorstep).value_or(doorstep -
                                             spawnPoint.Forward() * LevelEditorComponent::TileSize * 2.f / 3.f);
}

}  // namespace

void CharacterNavigator::OnCreate() {
    characterComponent = Owner().Get<CharacterComponent>();
    movement = Owner().Get<CharacterMovement>();
    pointOfInterestInteraction = Owner().Get<CharacterPointOfInterestInteraction>();
    characterGrounder = Owner().Get<CharacterGrounder>();
}

void CharacterNavigator::OnEnable() {
    Listen(movement->OnPathMovementCompleted, &CharacterNavigator::MovementCompleted);
    Listen(pointOfInterestInteraction->OnInteractionCompleteEvent, &CharacterNavigator::InteractionCompleted);
}

void CharacterNavigator::OnStart() {
    FindFooting();
    SetState(State::Idle);
    InvokeRepeating(DecisionPeriod, DecisionPeriod, [this] {
        if (!IsLive()) return;
        RescueIfStranded();
        UpdateAgentState();
    });
    Invoke(2, [this] { CheckSpawnPoint(); });
}

void CharacterNavigator::OnDisable() {
    ForceCancelMovement(Nothing);
    ForceCancelInteraction(Nothing);
}

Int3 CharacterNavigator::GetMyCoords() const { return characterComponent->GetCoordinatesOnGrid(); }

Vec3 CharacterNavigator::lastCorrectPosition() const {
    return Owner().Position() + Axis::Down * (currentState == State::Interacting ? 0.5f : 0.f);
}

Vec3 CharacterNavigator::lastCorrectRotation() const { return EulerAngles(Owner().Rotation()); }

bool CharacterNavigator::IsClimbing() const { return movement->IsClimbing(); }

bool CharacterNavigator::IsUsingProp() const { return pointOfInterestInteraction->IsInteracting(); }

bool CharacterNavigator::IsAtProp() const { return pointOfInterestInteraction->IsAtProp(); }

bool CharacterNavigator::IsBusy() const { return movement->IsMoving() || IsAtProp(); }

bool CharacterNavigator::HasDoor() const {
    return MySpawnPoint && MySpawnPoint->IsActive() && !MySpawnPoint->IsDoomed();
}

void CharacterNavigator::SetState(State state) {
    currentState = state;
    // This state has no countdown; it ends through InteractionCompleted or when no prop is worth
    // waiting for.
    if (state == State::Interacting) return;
    const Vec2 duration = state == State::Walking ? walkStateDurationMinMax : idleStateDurationMinMax;
    stateRemainingDuration = Random.Range(duration.x, duration.y);
    // The state is set before this, so if the cancelled interaction reports its completion,
    // InteractionCompleted does not pick yet another state.
    ForceCancelInteraction(Nothing);
}

void CharacterNavigator::ChangeState() { SetState(Random.Pick(statePatternsList)); }

void CharacterNavigator::UpdateAgentState() {
    if (handleManually || IsAtProp()) return;
    stateRemainingDuration -= DecisionPeriod;
    // A walk under way outlasts its state: the change does not cancel it, and the new state acts
    // once the character is no longer busy.
    if (stateRemainingDuration <= 0 && currentState != State::Interacting) ChangeState();
    if (currentState == State::Interacting)
        TryInteractingWithNearbyInterestPoint();
    else if (currentState == State::Walking)
        TryMovingTowardsRandomPoint();
}

void CharacterNavigator::TryMovingTowardsRandomPoint() {
    if (IsBusy()) return;
    moveDestinationDistance = Random.Range(moveDestinationMinDistance, moveDestinationMaxDistance);
    const std::vector<Int3> targets = Graph().FindEndPointsByDistance(GetMyCoords(), moveDestinationDistance, 1);
    if (targets.empty()) return SetState(State::Idle);
    // MoveToPoint may complete the walk before it returns. The flag keeps MovementCompleted from
    // calling back into this method, which could otherwise repeat without end.
    settingOff = true;
    movement->MoveToPoint(Random.Pick(targets), Nothing);
    settingOff = false;
}

std::vector<Ref<PropComponent>> CharacterNavigator::PointsOfInterestWithinReach(int distance) const {
    return Graph().FindPointsOfInterestInRangeEfficient(GetMyCoords(), distance, 1);
}

void CharacterNavigator::TryInteractingWithNearbyInterestPoint() {
    if (IsBusy()) return;
    bool awaitsTurn = false;
    for (const Ref<PropComponent>& prop : PointsOfInterestWithinReach(interestPointsDetectionDistance)) {
        // Read before the attempt and kept once true, so one occupied prop is enough to wait for
        // even if the others are roofed over.
        awaitsTurn = awaitsTurn || prop->IsOccupied();
        if (!IsRoofedOver(*prop) && pointOfInterestInteraction->InteractWithPointOfInterest(*prop)) return;
    }
    // A prop in use is free again soon, so the person waits for its turn; one that is roofed over or cannot be
    // walked to stays so, and waiting for it would hold the person there for ever.
    if (!awaitsTurn) ChangeState();
}

void CharacterNavigator::MovementCompleted() {
    // A block overhead ends the chain of strolls here, and an all-solid one also removes the
    // character. Under another kind, the next decision carries on.
    if (const NavBlock* above = Graph().BlockByCoordinate(GetMyCoords() + Dir::Up)) {
        if (above->IsAllSolid() && AIManager::Instance) AIManager::Instance->RemoveCharacterImmediately(*this);
        return;
    }
    // A stroll that ended before its first stride leaves the next try to the next decision.
    if (currentState == State::Walking && !settingOff && !handleManually) TryMovingTowardsRandomPoint();
}

void CharacterNavigator::InteractionCompleted() {
    // Lifted here too, in case the clip was cut short before its own event.
    characterGrounder->DisableGroundingOverride();
    if (currentState == State::Interacting) ChangeState();
}

void CharacterNavigator::MoveToPoint(Int3 slot) {
    if (!IsBusy()) movement->MoveToPoint(slot, Nothing);
}

void CharacterNavigator::InteractWithProp(PropComponent& prop) {
    pointOfInterestInteraction->InteractWithPointOfInterest(prop);
}

void CharacterNavigator::EnableManualControl() {
    // Set first, so that neither a decision nor a finished walk starts a new stroll.
    handleManually = true;
    SetState(State::Idle);
    ForceCancelMovement(Nothing);
    setToWalking.Cancel();
}

void CharacterNavigator::DisableManualControl() {
    handleManually = false;
    setToWalking.Cancel();
    // On a ladder there is no pause, so the character does not hang there for 10 seconds.
    if (IsClimbing()) return SetState(State::Walking);
    const auto walkLater = [this] {
        setToWalking.Cancel();
        // This may run some frames later, when manual control may be back on.
        if (!handleManually) setToWalking = Invoke(PauseAfterSteering, [this] { SetState(State::Walking); });
    };
    if (!Interrupt(walkLater)) walkLater();
}

void CharacterNavigator::ForceCancelMovement(std::function<void()> action) {
    movement->CancelMovement(std::move(action));
}

void CharacterNavigator::ForceCancelInteraction(std::function<void()> action) {
    pointOfInterestInteraction->ForceInteractionEnded([this, action = std::move(action)] {
        characterGrounder->DisableGroundingOverride();
        action();
    });
}

bool CharacterNavigator::Interrupt(std::function<void()> action) {
    // When nothing is interrupted the action is not called, so the caller has to run it, as
    // DisableManualControl does.
    if (!IsBusy()) return false;
    IsAtProp() ? ForceCancelInteraction(std::move(action)) : ForceCancelMovement(std::move(action));
    return true;
}

void CharacterNavigator::CheckSpawnPoint() {
    const auto* holder =
        AIManager::Instance ? AIManager::Instance->SpawnedCharactersDict.Find(MyInitialCoords) : nullptr;
    // A missing key spares the character; another holder of its key does not, so two characters do
    // not end up sharing a door.
    if (!MySpawnPoint || (holder && holder->Get() != this)) Owner().Destroy();
}

void CharacterNavigator::FindFooting() {
    if (!HasDoor()) return;
    const Vec3 position = Owner().Position();
    const Int3 slot = GetMyCoords();
    // A character spawned by its door starts exactly at the spawn point, which tells it from one
    // put elsewhere, such as a saved one.
    if (position == MySpawnPoint->Position())
        movement->PlaceAt(PlaceAtDoor(*MySpawnPoint));
    else if (!HasRoomToStand(slot) || IsOnLadder(slot))
        movement->PlaceAt(NearestFooting(position).value_or(PlaceAtDoor(*MySpawnPoint)));
}

void CharacterNavigator::RescueIfStranded() {
    const bool stranded = !IsBusy() && !movement->SlotBeingEntered() && !Graph().IsUsable(GetMyCoords());
    // One good decision starts the count afresh, so brief interruptions do not add up.
    strandedSteps = stranded ? strandedSteps + 1 : 0;
    if (strandedSteps < StepsUntilRescue) return;
    strandedSteps = 0;
    if (HasDoor())
        movement->PlaceAt(PlaceAtDoor(*MySpawnPoint));
    else if (AIManager::Instance)
        AIManager::Instance->RemoveCharacterImmediately(*this);
}

void CharacterNavigator::DestroyCharacter() {
    // The replacement is announced while this object still exists, and AIManager must have dropped
    // it from its maps by then.
    if (HasDoor()) AIManager::Instance->OnSpawnPointAdded(*MySpawnPoint);
    Owner().Destroy();
}

}  // namespace hamletry

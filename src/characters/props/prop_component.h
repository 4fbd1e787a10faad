#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace hamletry {

class Animator;
class CharacterPointOfInterestInteraction;

/// What a prop expects of its user's animator controller.
namespace InteractionAnimation {
constexpr const char *EnterClip = "Interact Enter State", *IdleClip = "Interact Idle State",
                     *ExitClip = "Interact Exit State";
constexpr const char *InteractingSwitch = "IsInteracting", *EndedSwitch = "InteractionEnded";
}  // namespace InteractionAnimation

/// A prop that characters can use, one at a time. It registers as a point of interest 1.5 s after it starts.
class PropComponent : public Component {
public:
    struct InteractionPointData {
        Ref<Object> approachingPointTransform;  ///< Where a character walks to before sliding in.
        Ref<Object> interactionPointTransform;  ///< Where it stands during the use, and the way it faces.
        AnimationClipPtr enterStateAnimation, idleStateAnimation, exitStateAnimation;
        Int3 approachingPointCoords{0};

        void Init();
        Int3 GetApproachingPointCoords() const { return approachingPointCoords; }
    };

    bool enableDebugVisuals = false;
    /// Turn the interaction points round when `objectToCheckForMirror` is mirrored on this axis.
    bool zMirror = false, xMirror = false;
    Ref<Object> objectToCheckForMirror;
    int interactionPriority = 1;      ///< The player's command picks the highest in a slot.
    Ref<Object> gridCenterTransform;  ///< Its height is where a user stands. The prop's own object when none.
    std::vector<InteractionPointData> interactionPointsList;
    int minInteractionDuration = 1, maxInteractionDuration = 5;  ///< Whole seconds, the upper bound excluded.
    int exitAnimDuration = 2;

    Int3 GetGridCoords();
    bool IsOccupied() const { return occupied; }
    void SetOccupied(bool value) { occupied = value; }

    /// Plays a point's clips on the user, then calls `completion`; also when the prop goes first. Refused when
    /// occupied.
    void Interact(Animator& controller, int interactionPointIndex, std::function<void()> completion);
    /// Cuts that character's use short: `continuation` is called, after the exit clip, in place of its completion.
    /// Somebody else's use goes on.
    void ForceInteractionEnd(const CharacterPointOfInterestInteraction& interactorCharacter,
                             std::function<void()> continuation);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RegisterOnPathFindingSystem();
    bool IsMirrored() const;
    Routine Use(int interactionDuration);
    void ReleaseUser();

    bool occupied = false;
    std::optional<Int3> gridCenterCoords;
    Ref<Animator> interactorAnimator;
    std::function<void()> OnInteractionCompleteEvent;
    Task use;
};

}  // namespace hamletry

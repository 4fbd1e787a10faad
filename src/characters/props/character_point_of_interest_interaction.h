#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace hamletry {

class Animator;
class CharacterAnimator;
class CharacterMovement;
class PropComponent;

/// A character's side of using a prop: it walks to an approach point, slides in, lends the prop its animator, and
/// slides back. Whatever becomes of the prop meanwhile, the character ends up free at the approach point.
class CharacterPointOfInterestInteraction : public Component {
public:
    Event<> OnInteractionStarted_Event;  ///< The slide in begins.
    Event<> OnInteractionCompleteEvent;  ///< The slide back has ended.

    Ref<CharacterAnimator> characterAnimator;
    Ref<Animator> animatorComponent;
    float maxInteractionDuration = 40;  ///< A use that the prop never ends is given up after this long.

    /// From the end of the slide in until the prop is left.
    bool IsInteracting() const { return interacting; }
    bool IsCancellingInteraction() const { return cancelling; }
    /// From the start of the slide in to the end of the slide back: the character is off the navigation graph.
    bool IsAtProp() const { return wayBack.has_value(); }

    /// Sets off for one of the prop's points, drawn at random. False when it is occupied or no point can be walked to.
    bool InteractWithPointOfInterest(PropComponent& prop);
    /// Ends the approach or the use early, and calls back once the character is free.
    void ForceInteractionEnded(std::function<void()> callback);

private:
    void OnCreate() override;

    bool Approach(int interactionPointIndex);
    bool StandsAt(Int3 slot) const;
    void ReachedNearPointOfInterest(int interactionPointIndex);
    void BeginUse(int interactionPointIndex);
    std::function<void()> Release();
    void OnInteractionEnd();
    void Finish();
    void Slide(Vec3 to, std::function<void()> then);

    Ref<CharacterMovement> characterMovement;
    Ref<PropComponent> selectedPropComponent;
    std::optional<Vec3> wayBack;  ///< Where the approach point was, since the prop may go.
    bool interacting = false, cancelling = false;
    Task slide, watchdog;
    std::vector<std::function<void()>> whenFree;
};

}  // namespace hamletry

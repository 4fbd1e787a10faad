#pragma once

#include <map>

#include "engine/scene/component.h"
#include "state/global_state.h"

namespace hamletry {
inline namespace Kestrone {

/// The input router: turns the mouse and the fingers into clicks, strokes and camera drags. It sleeps while the
/// interface is being pressed or a menu is open.
///
/// A button that is released soon, near where it went down, is a click. One that travels first is a camera drag, and
/// edits nothing. One that rests first raises a hold event in every frame; if a tool paints with those it is a stroke,
/// and the camera stays put.
class KestroneInputs : public Component {
public:
    using OnEvent = Event<>;

    static inline Ref<KestroneInputs> Instance;
    /// "Left" means building and "right" taking away, whichever button or gesture did it. A click calls `createTile`
    /// or `deleteTile`, raises its clicked event, and then one hold event.
    static inline Event<> OnLeftMouseButtonClickedEvent, OnRightMouseButtonClickedEvent;
    static inline Event<> OnLeftMouseButtonHoldEvent, OnRightMouseButtonHoldEvent;
    /// On a touch device, in every frame without fingers.
    static inline Event<> OnSpeedModeCancelled_Event;

    OnEvent createTile, deleteTile;
    Vec2 look{0};  ///< The pointer's travel since the last frame that the router saw.
    Vec2 mousePosition{0};
    bool isLookModifierHeld = false;
    bool rotateCamera = false, moveCamera = false;  ///< One finger is down; two or more are.

    GlobalState* menuActivation_State = nullptr;
    float holdDurationToAllowClick = 0.5f;
    float mouseDisplacementThresholdToCancelClick = 0.5f;  ///< In tens of pixels.

    bool IsLeftDrag() const { return left.gesture == Gesture::Drag; }
    bool IsRightDrag() const { return right.gesture == Gesture::Drag; }
    /// A held button paints.
    bool IsStroke() const { return left.gesture == Gesture::Stroke || right.gesture == Gesture::Stroke; }

    /// Rises from 0 to 1 while a held button waits to paint, and stays at 1 while it does.
    float StrokeProgress() const;

    static bool IsTouchOverUI(Vec2 position);
    static bool IsLookModifierHeld();
    static bool IsDeleteModifierHeld();
    static bool IsBuildPressedThisFrame();
    Vec2 GetLookInput();

private:
    static constexpr float delayBeforeClick = 0.25f, touchThresholdToEnterHold = 0.25f;

    enum class Gesture { None, Waiting, Hold, Stroke, Drag };

    /// One mouse button, from its press to its release.
    struct Press {
        Gesture gesture = Gesture::None;
        Vec2 travel{0};
        float delayCounter = 0, holdDurationCount = 0;

        bool IsPastDelay() const { return delayCounter >= delayBeforeClick; }
        bool RaisesHolds() const { return gesture == Gesture::Hold || gesture == Gesture::Stroke; }
        void Rest();
        void BecomeDrag();
    };

    void OnCreate() override { Instance = this; }
    void OnDisable() override { DropPresses(); }
    void OnUpdate() override;

    void FollowMouse();
    void FollowLeftButton();
    void FollowRightButton();
    void FollowTravel(Press& press) const;
    bool HasTravelled(const Press& press) const;
    bool IsClick(const Press& press) const;
    void End(Press& press);
    void DropPresses();

    void FollowFingers();
    bool FingersHaveTravelled();
    void EndTouch();

    void ClickByPlaceMode() const;
    void ClickToDelete() const;

    Press left, right;
    std::map<int, Vec2> fingerStarts;
    float touchThresholdCounter = 0;
    bool oneFingerTouch = false, twoFingerTouch = false, fingerUpCancelled = false, touchedOverUI = false;
};

}  // namespace Kestrone
}  // namespace hamletry

/*
 * Turns mouse buttons and fingers into clicks, holds, strokes and drags, and raises the events
 * that build or delete. Each frame either drops all presses, while the interface or menu is in
 * use, or follows the mouse on a PC and the fingers elsewhere. A mouse press starts as waiting;
 * travel makes it a drag, and resting past the delay makes it a hold or a stroke. Clicks are
 * decided on release, and strokes keep the camera still until the last one ends.
 */
#include "world/input/kestrone_inputs.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "state/camera_flags.h"
#include "state/interactable_ui.h"
#include "world/editor/level_editor_component.h"
#include "world/input/device_manager.h"
#include "world/input/gamepad_controls.h"

namespace hamletry {
inline namespace Kestrone {
namespace {

/// How far a finger may slip in a tap, as a fraction of the screen's shorter side.
constexpr float TapSlack = 0.025f;

// The choices with which a long press paints a stroke instead of becoming a plain hold.
bool HoldsPaint() {
    const VoxelOperation tool = LevelEditorComponent::CurrentVoxelOperation;
    return tool == VoxelOperation::Road || tool == VoxelOperation::LargeVegetation || tool == VoxelOperation::Balcony ||
           LevelEditorComponent::CurrentPlaceMode == PlaceMode::EraseAll;
}

bool Removing() {
    const PlaceMode mode = LevelEditorComponent::CurrentPlaceMode;
    return mode == PlaceMode::Remove || mode == PlaceMode::EraseAll;
}

}  // namespace

bool KestroneInputs::IsTouchOverUI(Vec2 position) { return !EventSystem::RaycastAll(position).empty(); }

bool KestroneInputs::IsLookModifierHeld() { return Input::MouseHeld(MouseButton::Left); }

bool KestroneInputs::IsDeleteModifierHeld() {
    return Input::KeyHeld(Key::LeftControl) || Input::KeyHeld(Key::LeftCommand) || Input::KeyHeld(Key::RightCommand);
}

bool KestroneInputs::IsBuildPressedThisFrame() {
    return Input::MouseDown(MouseButton::Left) || Input::MouseDown(MouseButton::Right);
}

// Each call consumes the movement since the last one, so a second call in the same frame would
// return zero. `OnUpdate` therefore keeps the result in `look` for both buttons.
Vec2 KestroneInputs::GetLookInput() {
    const Vec2 before = std::exchange(mousePosition, Input::PointerPosition());
    return mousePosition - before;
}

void KestroneInputs::OnUpdate() {
    // The release of a press that is under way might go unseen.
    if (InteractableUI::IsInteractingWithUI || menuActivation_State->isActiveNow) return DropPresses();
    look = GetLookInput();
    DeviceManager::Instance->IsPC() ? FollowMouse() : FollowFingers();
}

void KestroneInputs::FollowMouse() {
    // Travel is added before new presses begin, so movement from the frame of the press itself
    // does not count towards a drag.
    FollowTravel(left);
    FollowTravel(right);
    if (Input::ButtonDown("LeftClick") && left.gesture == Gesture::None) {
        left = {Gesture::Waiting};
        // From here on, the flag tells whether the camera moved during this press.
        GamepadControls::cameraWasMoved = false;
    }
    if (Input::ButtonDown("RightClick") && right.gesture == Gesture::None) right = {Gesture::Waiting};
    if (left.gesture != Gesture::None) FollowLeftButton();
    if (right.gesture != Gesture::None) FollowRightButton();
}

void KestroneInputs::FollowLeftButton() {
    if (GamepadControls::cameraWasMoved) left.BecomeDrag();
    if (!Input::ButtonHeld("LeftClick")) {
        // Tested apart from the gesture, because a stroke does not become a drag when the camera
        // moves. Taking the flag also clears it for the next press.
        const bool cameraWasMoved = std::exchange(GamepadControls::cameraWasMoved, false);
        if (IsClick(left) && !cameraWasMoved && !EventSystem::IsPointerOverInterface()) ClickByPlaceMode();
        isLookModifierHeld = false;
        return End(left);
    }
    if (left.IsPastDelay()) {
        isLookModifierHeld = true;
        left.holdDurationCount += Time::Delta();
    }
    left.Rest();
    // When the mode removes, the left button raises the right button's event, so the same
    // listeners do the deleting.
    if (left.RaisesHolds()) (Removing() ? OnRightMouseButtonHoldEvent : OnLeftMouseButtonHoldEvent).Raise();
}

void KestroneInputs::FollowRightButton() {
    if (!Input::ButtonHeld("RightClick")) {
        if (IsClick(right)) ClickToDelete();
        return End(right);
    }
    // Counts from the first frame, whereas the left button's hold time starts only after the
    // delay.
    right.holdDurationCount += Time::Delta();
    right.Rest();
    if (right.RaisesHolds()) OnRightMouseButtonHoldEvent.Raise();
}

// Counts up the delay, and once it is over decides a waiting press exactly once. A press that has
// become a drag is left alone, so holding still afterwards does not turn it into a stroke.
void KestroneInputs::Press::Rest() {
    if (!IsPastDelay()) {
        delayCounter += Time::Delta();
    } else if (gesture == Gesture::Waiting) {
        gesture = HoldsPaint() ? Gesture::Stroke : Gesture::Hold;
        if (gesture == Gesture::Stroke) CameraFlags::AllowAll(false);
    }
}

// Runs from 0 to 1 while a paint press waits, and stays at 1 during the stroke: 0.1 seconds into a
// delay of 0.4 gives 0.25. The button that is further along counts.
float KestroneInputs::StrokeProgress() const {
    const auto progress = [](const Press& press) {
        if (press.gesture == Gesture::Stroke) return 1.f;
        return press.gesture == Gesture::Waiting && HoldsPaint() ? press.delayCounter / delayBeforeClick : 0.f;
    };
    return std::max(progress(left), progress(right));
}

// A stroke is exempt, since painting means moving the pointer with the button held.
void KestroneInputs::Press::BecomeDrag() {
    if (gesture == Gesture::Waiting || gesture == Gesture::Hold) gesture = Gesture::Drag;
}

void KestroneInputs::FollowTravel(Press& press) const {
    // A locked pointer keeps its position, so its travel has to come from the raw mouse motion.
    press.travel += Input::pointerLocked ? Input::MouseMotion() : look;
    if (HasTravelled(press)) press.BecomeDrag();
}

bool KestroneInputs::HasTravelled(const Press& press) const {
    // Measures the net displacement, not the length of the way: a travel of (30, 40) is 50 long
    // and counts as 5 against the threshold. A press that became a drag stays one even if the
    // pointer returns.
    return glm::length(press.travel * 0.1f) >= mouseDisplacementThresholdToCancelClick;
}

bool KestroneInputs::IsClick(const Press& press) const {
    // Travel is asked about again because a stroke that has moved far is still no drag, yet must
    // not click.
    return press.gesture != Gesture::Drag && !HasTravelled(press) &&
           press.holdDurationCount <= holdDurationToAllowClick;
}

void KestroneInputs::End(Press& press) {
    // The press is reset before the test, as it is itself `left` or `right`. The camera is freed
    // only when neither button still paints, and ending a press that never began changes nothing.
    const bool wasStroke = std::exchange(press, {}).gesture == Gesture::Stroke;
    if (wasStroke && left.gesture != Gesture::Stroke && right.gesture != Gesture::Stroke) CameraFlags::AllowAll(true);
}

void KestroneInputs::DropPresses() {
    End(left);
    End(right);
    isLookModifierHeld = false;
}

void KestroneInputs::FollowFingers() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) {
        // Runs in every frame without fingers, unless the last touch was over the interface. A tap
        // clicks only once because `EndTouch` clears the finger flags.
        if (!touchedOverUI) EndTouch();
        return;
    }
    touchedOverUI = IsTouchOverUI(touches.front().position);
    if (touchedOverUI) return;
    rotateCamera = touches.size() == 1;
    moveCamera = !rotateCamera;
    // Two fingers seldom leave the glass in the same frame.
    twoFingerTouch |= moveCamera;
    oneFingerTouch = !twoFingerTouch;
    // Once a touch has slipped or lasted too long, it stays cancelled until all fingers are
    // lifted.
    if (FingersHaveTravelled() || touchThresholdCounter >= touchThresholdToEnterHold)
        fingerUpCancelled = true;
    else
        touchThresholdCounter += Time::Delta();
}

bool KestroneInputs::FingersHaveTravelled() {
    const float slack = TapSlack * std::min(Screen::size.x, Screen::size.y);
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        // `try_emplace` keeps the position first seen for each finger, so slow creeping adds up.
        // On a screen of 1920 by 1080 the slack is 27 pixels.
        const Vec2 start = fingerStarts.try_emplace(touch.finger, touch.position).first->second;
        return glm::distance(start, touch.position) > slack;
    });
}

// The flags must be read before they are reset. At most one of the two clicks happens, since a
// touch that ever had two fingers no longer counts as one.
void KestroneInputs::EndTouch() {
    if (!fingerUpCancelled && oneFingerTouch) ClickByPlaceMode();
    if (!fingerUpCancelled && twoFingerTouch) ClickToDelete();
    touchThresholdCounter = 0;
    fingerStarts.clear();
    oneFingerTouch = twoFingerTouch = rotateCamera = moveCamera = fingerUpCancelled = false;
    OnSpeedModeCancelled_Event.Raise();
    CameraFlags::AllowAll(true);
}

// A click always acts, even if a trembling finger nudged the camera: both kinds clear its busy flags first.

void KestroneInputs::ClickByPlaceMode() const {
    if (LevelEditorComponent::CurrentPlaceMode == PlaceMode::Remove) return ClickToDelete();
    CameraFlags::ClearBusy();
    // `Remove` has already left, so this is true only for `EraseAll`, which raises the right
    // button's events but not `deleteTile`. The hold event follows the click, so listeners that
    // act on holds also answer a single tap.
    const bool erasing = Removing();
    if (!erasing) createTile.Raise();
    (erasing ? OnRightMouseButtonClickedEvent : OnLeftMouseButtonClickedEvent).Raise();
    (erasing ? OnRightMouseButtonHoldEvent : OnLeftMouseButtonHoldEvent).Raise();
}

void KestroneInputs::ClickToDelete() const {
    CameraFlags::ClearBusy();
    deleteTile.Raise();
    OnRightMouseButtonClickedEvent.Raise();
    OnRightMouseButtonHoldEvent.Raise();
}

}  // namespace Kestrone
}  // namespace hamletry

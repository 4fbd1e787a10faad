/*
 * Turns mouse events and a repeating tick into calls on a tool's own handlers, and drives the
 * highlight at the cursor. `Engage` subscribes and `Disengage` undoes it. In between, a handler
 * can ask `FaceForPlacing` or `FaceForRemoving` for its target, where an empty answer means that
 * there is nothing for this tool to do. Both go through `AcceptedFace`, which prefers
 * `faceInHand`, so the same handler serves a single click and each face of a stroke.
 */
#include "world/placement/placement_tool.h"

#include "engine/ui/event_system.h"
#include "state/camera_flags.h"
#include "world/grids/grid_3by3.h"
#include "world/input/kestrone_inputs.h"

namespace hamletry {

// Adds to `subscriptions` without emptying it, so a second call with no `Disengage` between would
// make each press act twice.
void PlacementTool::Engage(Component& self, bool ticking) {
    const bool hold = traits.trigger == Trigger::Hold;
    auto& left = hold ? KestroneInputs::OnLeftMouseButtonHoldEvent : KestroneInputs::OnLeftMouseButtonClickedEvent;
    auto& right = hold ? KestroneInputs::OnRightMouseButtonHoldEvent : KestroneInputs::OnRightMouseButtonClickedEvent;
    subscriptions.push_back(LevelEditorComponent::OnVoxelOperationChangedEvent.Subscribe(
        [this](VoxelOperation operation) { OnVoxelOperationChanged(operation); }));
    subscriptions.push_back(left.Subscribe(
        [this, hold] { hold ? ActOnFacesPassed(&PlacementTool::OnLeftMouseButton) : OnLeftMouseButton(); }));
    subscriptions.push_back(right.Subscribe(
        [this, hold] { hold ? ActOnFacesPassed(&PlacementTool::OnRightMouseButton) : OnRightMouseButton(); }));
    if (ticking) tick = self.InvokeRepeating(0.1f, 0.1f, [this] { Highlight_Tick(); });
}

void PlacementTool::Disengage() {
    subscriptions.clear();
    tick.Cancel();
}

void PlacementTool::OnVoxelOperationChanged(VoxelOperation operation) {
    // The tick returns early for a tool that is not selected, so a highlight left on here would
    // stay visible.
    if (operation != traits.operation) UnHighlight();
}

void PlacementTool::Highlight_Tick() {
    if (!IsSelected()) return;
    const bool overInterface = EventSystem::IsPointerOverInterface();
    // A prop's ghost stays where it was aimed while the pointer is on the buttons, since one of them turns it.
    if (overInterface && traits.operation == VoxelOperation::SmallProps) return;
    if (const auto face = AcceptedFace(); face && !overInterface)
        Highlight(*face);
    else
        UnHighlight();
}

void PlacementTool::UnHighlight() {
    for (const auto& highlighter : highlighters) highlighter->Owner().SetActive(false);
}

bool PlacementTool::MayRemove() const {
    const bool erasing = LevelEditorComponent::CurrentPlaceMode == PlaceMode::EraseAll;
    // Comes before the camera test on purpose: a hold tool with this trait goes on erasing in
    // `EraseAll` while the camera is busy, but rests like the others in any other mode.
    if (erasing && traits.erasesWhileCameraMoves) return true;
    return (erasing || IsSelected()) && !RestsForCamera();
}

bool PlacementTool::RestsForCamera() const { return traits.trigger == Trigger::Hold && CameraFlags::IsBusy(); }

void PlacementTool::ActOnFacesPassed(void (PlacementTool::*act)()) {
    // A quick stroke passes over several slots in a frame, and each is painted as a slow stroke would paint it.
    if (!LevelEditorComponent::Instance) return;
    // Not even a failing step may leave the highlight on a face that the pointer has left.
    const struct LetGo {
        std::optional<FaceData>& face;
        ~LetGo() { face.reset(); }
    } letGo{faceInHand};
    for (const FaceData& face : LevelEditorComponent::Instance->FacesPassed()) {
        faceInHand = face;
        (this->*act)();
    }
}

std::optional<FaceData> PlacementTool::AcceptedFace() const {
    const auto& face = faceInHand ? faceInHand : LevelEditorComponent::CurrentFaceData;
    // A missing face is returned as it is, before anything reads it. For the rest, `IsSide()` must
    // equal whether sides are wanted, so `TopAndBottom` takes exactly the faces that are not
    // sides.
    if (!face || traits.faces == Faces::Any || face->IsSide() == (traits.faces == Faces::Sides)) return face;
    return std::nullopt;
}

std::optional<FaceData> PlacementTool::FaceForPlacing() const {
    return IsSelected() && !RestsForCamera() ? AcceptedFace() : std::nullopt;
}

std::optional<FaceData> PlacementTool::FaceForRemoving() const { return MayRemove() ? AcceptedFace() : std::nullopt; }

Int3 PlacementTool::SlotUnderCursor(const FaceData& face) {
    return Grid3By3::GetSlotCoordinatesFromPosition(face.PointOutside());
}

Color PlacementTool::ColorFor(Verdict verdict) const {
    // A target that exists and is not allowed gets `alreadyExistsColor` whatever the trait says.
    // The trait decides only when both are true: set, it gives `alreadyExistsColor`, otherwise
    // `allowedColor`.
    if (verdict.alreadyExists && (traits.existingOutranksAllowed || !verdict.allowed)) return alreadyExistsColor;
    return verdict.allowed ? allowedColor : notAllowedColor;
}

Object& PlacementTool::ShowHighlighter(HighlightObject& highlighter, Vec3 position, Verdict verdict) const {
    highlighter.Owner().SetPosition(position).SetActive(true);
    highlighter.Highlight(ColorFor(verdict));
    return highlighter.Owner();
}

void PlacementTool::HighlightVoxel(Int3 voxel, Verdict verdict) const {
    for (const auto& highlighter : highlighters)
        ShowHighlighter(*highlighter, LevelEditorComponent::VoxelPosition(voxel) + highlightsPositionOffset, verdict);
}

}  // namespace hamletry

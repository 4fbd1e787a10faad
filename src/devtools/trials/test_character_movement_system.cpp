/*
 * Turns a left click into a slot, marks it with the debug cube and hands it to the navigator as
 * `Destination`. The character does not set off here; that takes a call to one of the navigator's
 * move methods.
 */
#include "devtools/trials/test_character_movement_system.h"

#include "world/grids/grid_3by3.h"
#include "world/input/kestrone_inputs.h"

namespace hamletry {

void TestCharacterMovementSystem::OnEnable() {
    Listen(KestroneInputs::OnLeftMouseButtonClickedEvent, &TestCharacterMovementSystem::PointAtSlot);
}

void TestCharacterMovementSystem::PointAtSlot() {
    const auto& face = LevelEditorComponent::CurrentFaceData;
    if (LevelEditorComponent::CurrentVoxelOperation != VoxelOperation::None || !face) return;
    direction = face->Direction();
    clickedPoint = Grid3By3::GetSlotCoordinatesFromPosition(face->PointOutside());
    debugCubeTransform->SetPosition(Grid3By3::GetPositionFromSlotCoordinates(clickedPoint));
    if (testCharacterNavigator) testCharacterNavigator->Destination = clickedPoint;
}

}  // namespace hamletry

#include "world/editor/editor_input_controller.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace hamletry {

void EditorInputController::OnEnable() {
    Listen(input->createTile, [this] { editor->AddTileAtCursor(*mainCamera, Input::PointerPosition()); });
    Listen(input->deleteTile, [this] { editor->RemoveTileAtCursor(*mainCamera, Input::PointerPosition()); });
}

void EditorInputController::OnUpdate() {
    // Finding the face would mesh a loading town again for each of its tiles.
    if (!Engine::hurry) editor->HighlightMousePosition(*mainCamera, Input::PointerPosition());
    if (EventSystem::IsPointerOverInterface()) editor->DisableHighlight();
}

}  // namespace hamletry

#include "world/editor/editor_input_controller.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace hamletry {

void EditorInputController::OnEnable() {
    Listen(input->createTile, [this] { editor->AddTileAtCursor(*mainCamera, Input::PointerPosition()); });
    Listen(input->deleteTile, [this] { editor->RemoveTileAtCursor(*mainCamera, Input::PointerPosition()); });
}

void EditorInputController::OnUpdate() {
    // Finding the face would mesh a loading town again for each of its tiles.
    if (!Engine::hurry) editor->HighlightMousePosition(*mainCamera, Input::PointerPosition());
}

}  // namespace hamletry

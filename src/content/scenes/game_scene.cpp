#include "content/cameras/cameras.h"
#include "content/interface/game_interface.h"
#include "content/scenes/scenes.h"
#include "content/surroundings/surroundings.h"
#include "content/town/global_states.h"
#include "content/town/saving.h"
#include "world/editor/editor_input_controller.h"
#include "world/input/device_manager.h"
#include "world/input/gamepad_controls.h"

namespace hamletry {

void BuildGameScene() {
    // Within a frame: the router, then the face under the cursor, then the town, then the cameras and the interface.
    Object& controls = Object::Create("Controls");
    controls.Add<DeviceManager>();
    controls.Add<GamepadControls>().menuActiveState = &GlobalStates::MenuOpen;
    auto& router = controls.Add<KestroneInputs>();
    router.menuActivation_State = &GlobalStates::MenuOpen;
    auto& editorInput = controls.Add<EditorInputController>();

    const Town town = BuildTown();

    editorInput.editor = town.editor;
    editorInput.input = router;
    editorInput.mainCamera = BuildCameras();
    AddSurroundings();

    AddGameInterface();

    AddSaving(town);
}

}  // namespace hamletry

#pragma once

#include "engine/render/camera.h"
#include "world/editor/level_editor_component.h"
#include "world/input/kestrone_inputs.h"

namespace hamletry {

/// Hands the router's clicks, and each frame the pointer's position, to the voxel editor.
class EditorInputController : public Component {
public:
    Ref<LevelEditorComponent> editor;
    Ref<KestroneInputs> input;
    Ref<Camera> mainCamera;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { editor->DisableHighlight(); }
};

}  // namespace hamletry

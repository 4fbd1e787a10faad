/*
 * Lists the developer scenes by name and registers the chosen one beside the game's own.
 * RegisterToolScenes looks the name up in the table, fills the scene list and returns the index at
 * which the wanted scene stands in it.
 */
#include "devtools/scenes/tool_scenes.h"

#include "content/scenes/scenes.h"
#include "engine/scene/scene.h"

namespace hamletry {
namespace {

constexpr ToolScene Scenes[] = {
    {"game", "the game itself, with overlays and the designer's operations", BuildOverlayScene},
    {"level", "a test level with walking characters", BuildTestLevelScene},
    {"corners", "what the corner tables draw for any eight voxels", BuildCornerScene},
    {"meshes", "the face remover, and three ways to build a quad", BuildMeshScene},
    {"lineup", "the townsfolk in a row, and a dither by distance", BuildLineUpScene},
    {"mixer", "a modular figure and its wardrobe", BuildMixerScene},
    {"springs", "a chain of spring bones", BuildSpringScene},
    {"cameras", "the camera controllers that came before the rig", BuildEarlierCamerasScene},
    {"orbit", "the orbit camera", BuildOrbitScene},
};

}  // namespace

std::span<const ToolScene> ToolScenes() { return Scenes; }

int RegisterToolScenes(std::string_view name, const Workspace& workspace) {
    // Compares the `name` member of each entry and needs an exact match; no match gives the end of
    // the table.
    const ToolScene* wanted = std::ranges::find(Scenes, name, &ToolScene::name);
    if (wanted == std::end(Scenes))
        throw std::invalid_argument(fmt::format("There is no scene \"{}\". Run without arguments for the list.", name));
    // The order is fixed, as the index returned below counts on it. bind_front stores a copy of
    // the workspace in each bound builder, so they can run after the caller's own is gone.
    Scene::Register({BuildMainMenuScene, std::bind_front(BuildOverlayScene, workspace), BuildCreditsScene,
                     std::bind_front(wanted->build, workspace)});
    // The overlay scene already stands second, in the game's place, so "game" gives 1. Other
    // names, such as "level", give 3, the last entry.
    return wanted->build == BuildOverlayScene ? 1 : 3;
}

}  // namespace hamletry

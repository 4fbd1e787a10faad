#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/models/model_file.h"

namespace hamletry {

/// What the scenes are given from outside.
struct Workspace {
    struct NamedModel {
        std::string name;
        ModelFile file;
    };

    std::filesystem::path outputFolder;
    std::vector<NamedModel> models;  ///< For the face remover.
};

struct ToolScene {
    std::string_view name, summary;
    void (*build)(const Workspace&);
};

std::span<const ToolScene> ToolScenes();

/// Makes the scenes known to `Scene::Load`, and returns the index of the one named. The game's three keep their
/// indices, so that its menus work. Throws `std::invalid_argument` for a name that no scene has.
int RegisterToolScenes(std::string_view name, const Workspace& workspace);

void BuildOverlayScene(const Workspace& workspace);
void BuildTestLevelScene(const Workspace&);
void BuildCornerScene(const Workspace&);
void BuildMeshScene(const Workspace& workspace);
void BuildLineUpScene(const Workspace&);
void BuildMixerScene(const Workspace&);
void BuildSpringScene(const Workspace&);
void BuildEarlierCamerasScene(const Workspace&);
void BuildOrbitScene(const Workspace&);

}  // namespace hamletry

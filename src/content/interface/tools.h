#pragma once

#include <vector>

#include "engine/text/text.h"
#include "engine/ui/sprite.h"
#include "world/editor/level_editor_component.h"
#include "world/tiles/tile_type.h"

namespace hamletry {

class TileSelectUI;

/// A tool as the palette and the manual show it.
struct ToolSheet {
    std::string id;  ///< The name of its button's object.
    Text name;
    Sprite picture;
    VoxelOperation operation;
    TileType tileType = TileType::None;
    void (TileSelectUI::*alsoChoose)() = nullptr;
};

struct ToolGroup {
    Text name;
    Sprite picture;
    std::vector<ToolSheet> tools;
};

namespace Tools {

const ToolGroup& Buildings();
const ToolGroup& Walls();
const ToolGroup& Ways();
const ToolSheet& Forest();
const ToolSheet& Steer();
/// What the player calls the prop whose template has this name.
Text PropName(const std::string& id);

}  // namespace Tools
}  // namespace hamletry

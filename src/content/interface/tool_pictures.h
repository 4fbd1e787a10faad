#pragma once

#include "engine/ui/sprite.h"

/// What the palette and the manual show for each tool: its piece, made bold enough to read on a button.
namespace hamletry::ToolPictures {

Sprite Stone();
Sprite TimberHouse();
Sprite BrickHouse();
Sprite TownHouse();
Sprite Tower();
Sprite Door();
Sprite Window();
Sprite Balcony();
Sprite Road();
Sprite Stairs();
Sprite Ladder();
Sprite Bridge();
Sprite Forest();
Sprite Props();
Sprite Villager();
/// A large picture of a tiny town.
Sprite Emblem();

}  // namespace hamletry::ToolPictures

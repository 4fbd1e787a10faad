#include "content/kit/brushwork.h"
#include "groups.h"
#include "player/buttons.h"
#include "support/table.h"
#include "support/towns.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {

void MeasureStart() {
    Player player;
    const double menu = WaitFor([&] {
        PaintBrushworkAhead();
        player.GetPhotographer();
        player.OpenMainMenu();
        DrawPicture(player);
    });
    Table::Row("from the start to the main menu's first picture", launchMs + menu, "ms", 1000);

    Table::Row("worst frame of the main menu", FramesOf(player, "wait 6").Worst(), "ms");
    DrawPicture(player);
    const Ref<LevelEditorComponent> behindMenu = LevelEditorComponent::Instance;
    const double town = WaitFor([&] {
        Press("New town");
        player.Step(2);
        DrawPicture(player);
    });
    Require(!behindMenu && LevelEditorComponent::Instance, "a new town opens");
    Table::Row("from the click to a new town's first picture", town, "ms", 500);
}

}  // namespace hamletry

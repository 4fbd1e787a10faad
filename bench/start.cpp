/*
 * Measures what a player waits for at the start and on opening a new town, on one Player whose
 * state carries over, so the steps must keep their order.
 */
#include "content/kit/brushwork.h"
#include "groups.h"
#include "player/buttons.h"
#include "player/photographer.h"
#include "support/table.h"
#include "support/towns.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {

void MeasureStart() {
    Player player;
    const double menu = WaitFor([&] {
        PaintBrushworkAhead();
        player.OpenMainMenu();
        player.GetPhotographer().renderer.Capture(Renderer::Subject::Interface);
    });
    Table::Row("from the start to the main menu's first picture", launchMs + menu, "ms", 1000);
    Table::Row("to the first one with the room behind it", launchMs + menu + WaitFor([&] { DrawPicture(player); }),
               "ms");

    Table::Row("worst frame of the main menu", FramesOf(player, "wait 6").Worst(), "ms");
    DrawPicture(player);
    // Held across the click: the editor behind the menu must be gone and another in its place, or
    // the time would be that of a click that opened nothing.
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

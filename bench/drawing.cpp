/*
 * Times whole frames of the village together with their pictures, in wall time. A picture is drawn
 * after each step that a scenario plays, so building and nightfall are measured as they happen.
 */
#include "groups.h"
#include "support/table.h"
#include "support/towns.h"

namespace hamletry {
namespace {

/// Each is a frame and its picture, up to the moment the image is finished.
Times Pictures(Player& player, const std::string& lines) {
    Times pictures;
    double start = WallMs();
    // Each entry runs from the end of one picture to the end of the next, so it covers a step and
    // its drawing. The subscription has to live until the scenario has been played.
    const Subscription stepped = player.OnSteppedEvent.Subscribe([&] {
        DrawPicture(player);
        const double now = WallMs();
        pictures.each.push_back(now - std::exchange(start, now));
    });
    PlayScenario(player, lines);
    return pictures;
}

}  // namespace

void MeasureDrawing() {
    Player player;
    OpenVillage(player);
    AddRenderer(player);
    DrawPicture(player);
    Table::Row("the village at 1280 x 720, a frame and its picture: by day", Pictures(player, "wait 1").Median(), "ms",
               33);
    Table::Row("while a house is built", Pictures(player, "tool large1\nfill 19 1 14 19 1 14\nwait 1").Mean(), "ms");
    Table::Row("by night", Pictures(player, "night\nwait 1").Median(), "ms", 33);
}

}  // namespace hamletry

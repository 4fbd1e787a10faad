/*
 * Draws random spots and tool choices from a seeded stream and plays them as scenario text and
 * clicks, so the town is changed by the same commands that a scenario file uses. Edit picks a
 * tool, may switch to erasing, finds a spot and clicks it. The order of the draws matters: an
 * added, dropped or moved draw changes what a given seed builds from there on.
 */
#include "player/random_builder.h"

#include "content/props/prop_catalogue.h"
#include "player/markers.h"
#include "player/scenario.h"
#include "world/editor/level_editor_component.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

struct Use {
    std::string tool;
    float onSides;  ///< How often it aims at a side, not at a top.
};

// Repeated rows are weights: road has 3 of the 17 rows and prop 2, the other tools one each.
const Use Uses[] = {{"stone", 0.5f}, {"large1", 0.4f}, {"large2", 0.4f}, {"random1", 0.2f}, {"random2", 0.2f},
                    {"door", 1},     {"window", 1},    {"road", 0},      {"road", 0},       {"road", 0},
                    {"forest", 0},   {"stairs", 1},    {"ladder", 1},    {"balcony", 1},    {"bridge", 0},
                    {"prop", 0.3f},  {"prop", 0.3f}};

}  // namespace

Player::Spot RandomSpot(RandomStream& dice, Int3 low, Int3 high, bool side) {
    const Int2 shift{dice.Range(-1, 2), dice.Range(-1, 2)};
    // Looks for a tile whose neighbour on the chosen face is free. The 500 tries bound the search
    // when the box holds no such tile.
    for (int attempt = 0; attempt < 500; ++attempt) {
        Int3 voxel;
        for (int axis = 0; axis < 3; ++axis) voxel[axis] = dice.Range(low[axis], high[axis] + 1);
        const Int3 face = side ? dice.Pick(LevelEditorComponent::Neighbours) : Dir::Up;
        if (TilePlacementSystem::TileExists(voxel) && !TilePlacementSystem::TileExists(voxel + face))
            return {voxel, face, shift};
    }
    return {{low.x, -1, low.z}, Dir::Up, shift};
}

void RandomBuilder::LayGround() {
    PlayScenario(player, "tool stone");
    for (Int3 voxel = low; voxel.x <= high.x; ++voxel.x)
        for (voxel.z = low.z; voxel.z <= high.z; ++voxel.z) player.SetBox(voxel, voxel, dice.Chance(0.8f));
}

void RandomBuilder::Edit() {
    const Use& use = dice.Pick(Uses);
    PlayScenario(player, "tool " + use.tool + (use.tool == "prop" ? " " + dice.Pick(PropCatalogue()).Name() : ""));
    if (use.tool == "prop" && dice.Chance(0.3f)) PlayScenario(player, "rotate");
    const bool erasing = dice.Chance(0.04f), removing = dice.Chance(0.12f);
    // Must come after the tool command, which sets the mode back to placing. For the same reason
    // erasing ends with the next Edit.
    if (erasing) PlayScenario(player, "mode erase");
    const Player::Spot spot = RandomSpot(dice, low, high, dice.Chance(use.onSides));
    player.Click(spot, removing ? Player::Button::Right : Player::Button::Left);

    if (use.tool != "bridge" || !MarkersAreOnOffer()) return;
    const char* const kinds[] = {"bridge", "bridge", "mini"};
    const char* const directions[] = {"forward", "back", "right", "left"};
    // Drawn in a statement of its own, since the order in which function arguments are evaluated
    // is not fixed and the seed must decide both draws alike everywhere.
    const char* kind = dice.Pick(kinds);
    PlayScenario(player, fmt::format("marker {} {}", kind, dice.Pick(directions)));
}

void RandomBuilder::Steer(int person) {
    PlayScenario(player, fmt::format("tool steer \n pick {}", person));
    player.Click(RandomSpot(dice, low, high, false));
}

}  // namespace hamletry

#include <algorithm>

#include "groups.h"
#include "player/random_builder.h"
#include "support/table.h"
#include "support/towns.h"

namespace hamletry {
namespace {

/// The same block in both towns, in place of a park of the city: a hall and two piers, with a street behind them.
constexpr const char* Yard = R"(
tool stone
clear 12 0 22 15 0 25
fill 11 0 20 16 0 26
fill 12 1 25 12 1 25
fill 15 1 25 15 1 25
tool large1
fill 12 1 22 13 2 23
tool door
click 12 1 22 left
tool road
click 13 0 21 up
click 14 0 21 up
click 15 0 21 up
)";

struct Edit {
    const char *tool, *make, *undo;
};

constexpr Edit Edits[] = {
    {"stone", "click 14 0 24 up", "rightclick 14 1 24 up"},
    {"stone", "rightclick 14 0 22 up", "click 14 -1 22 up"},
    {"stone", "click 0 -1 24 up", "rightclick 0 0 24 up"},      // The water and the tank grow.
    {"large1", "click 12 2 22 up", "rightclick 12 3 22 left"},  // Over a door, whose person is replaced.
    {"large2", "click 13 2 23 right", "rightclick 14 2 23 right"},
    {"random1", "click 14 0 23 up", "rightclick 14 1 23 right"},
    {"random2", "click 14 0 23 up", "rightclick 14 1 23 right"},
    {"door", "click 13 1 23 right", "rightclick 13 1 23 right"},
    {"window", "click 13 2 23 right", "rightclick 13 2 23 right"},
    {"road", "click 14 0 24 up", "rightclick 14 0 24 up"},
    {"road", "click 14 0 22 up", "rightclick 14 0 22 up"},  // Off the street.
    {"forest", "click 14 0 24 up", "rightclick 14 0 24 up"},
    {"stairs", "click 15 1 25 back", "rightclick 15 1 25 back"},
    {"ladder", "click 12 1 25 right", "rightclick 12 1 25 right"},
    {"balcony", "click 13 2 22 right -1 0", "rightclick 13 2 22 right -1 0"},
    {"bridge", "click 12 1 25 up\nmarker bridge right", "click 12 1 25 up\nmarker bridge right right"},
    {"prop lamp", "click 14 0 23 up", "rightclick 14 0 23 up"},
};
/// Only in the city does the yard's street close a ring, so that the runs from every door near it are surveyed anew.
constexpr Edit CuttingRing{"road", "rightclick 14 0 21 up", "click 14 0 21 up"};

/// The quickest of each frame of an edit and of its undoing, with the 1.2 s that follow each.
Times FramesOfEdit(Player& player, const Edit& edit, int repeats) {
    PlayScenario(player, fmt::format("tool {}", edit.tool));
    return QuickestOf(repeats, [&] {
        Times frames;
        for (const char* lines : {edit.make, edit.undo}) {
            const std::size_t before = CountBuiltThings();
            std::ranges::copy(FramesOf(player, fmt::format("{}\nwait 1.2", lines)).each,
                              std::back_inserter(frames.each));
            Require(CountBuiltThings() != before, fmt::format("\"{}\" with {} changes the town", lines, edit.tool));
        }
        return frames;
    });
}

double WorstFrameOfEdits(Player& player) {
    Times worst;
    for (const Edit& edit : Edits) worst.each.push_back(FramesOfEdit(player, edit, 2).Worst());
    return worst.Worst();
}

double AddedToBusiestFrame(Player& player, const Edit& edit) {
    const Times frames = FramesOfEdit(player, edit, 9);
    return frames.Worst() - frames.Median();
}

/// The people go home first: their frames differ from each other by more than a small edit costs.
std::vector<double> AddedByEdits(Player& player) {
    SendPeopleHome(player);
    std::vector<double> added;
    for (const Edit& edit : Edits) added.push_back(AddedToBusiestFrame(player, edit));
    return added;
}

void OpenWithYard(Player& player, void (*openTown)(Player&)) {
    openTown(player);
    PlayScenario(player, Yard);
    AddRenderer(player);
}

std::vector<double> AddedInVillage() {
    Player player;
    OpenWithYard(player, OpenVillage);
    return AddedByEdits(player);
}

void MeasureYard() {
    const std::vector<double> village = AddedInVillage();
    Player player;
    OpenWithYard(player, OpenCity);
    Table::Row("worst frame of building and removing with each tool in the city", WorstFrameOfEdits(player), "ms", 16);

    Times ratios;
    std::ranges::transform(AddedByEdits(player), village, std::back_inserter(ratios.each), std::divides());
    const Edit& worst = Edits[std::ranges::max_element(ratios.each) - ratios.each.begin()];
    Table::Row("what an edit adds to a frame, city against village: typically", ratios.Median(), "x", 3);
    Table::Row(fmt::format("at worst ({})", worst.tool), ratios.Worst(), "x", 3);
    Table::Row("what cutting or closing a ring of streets adds (city only)", AddedToBusiestFrame(player, CuttingRing),
               "ms");
}

/// The same seed plays the same frames.
Times RandomEditsInCity() {
    Player player;
    OpenCity(player);
    AddRenderer(player);
    RandomBuilder builder(player, 1, {1, 0, 1}, {31, 7, 31});
    return FramesOf(player, [&] {
        for (int edit = 0; edit < 120; ++edit) builder.Edit();
        player.Wait(2);
    });
}

}  // namespace

void MeasureEdits() {
    MeasureYard();
    Table::Row("worst frame of 120 random edits all over the city", QuickestOf(2, RandomEditsInCity).Worst(), "ms", 16);
}

}  // namespace hamletry

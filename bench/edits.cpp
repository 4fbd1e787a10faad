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
    {"stone", "click 0 -1 24 up", "rightclick 0 0 24 up"},  // The water and the tank grow.
    {"large1", "click 12 2 22 left", "rightclick 11 2 22 left"},  // Over the door, whose person is replaced.
    {"large1", "click 13 2 23 up", "rightclick 13 3 23 right"},
    {"large2", "click 13 2 23 right", "rightclick 14 2 23 right"},
    {"random1", "click 14 0 23 up", "rightclick 14 1 23 right"},
    {"random2", "click 14 0 23 up", "rightclick 14 1 23 right"},
    {"door", "click 13 1 23 right", "rightclick 13 1 23 right"},
    {"window", "click 13 2 23 right", "rightclick 13 2 23 right"},
    {"road", "click 14 0 22 up", "rightclick 14 0 22 up"},
    {"forest", "click 14 0 24 up", "rightclick 14 0 24 up"},
    {"stairs", "click 15 1 25 back", "rightclick 15 1 25 back"},
    {"ladder", "click 12 1 25 right", "rightclick 12 1 25 right"},
    {"balcony", "click 13 2 22 right -1 0", "rightclick 13 2 22 right -1 0"},
    {"bridge", "click 12 1 25 up\nmarker bridge right", "click 12 1 25 up\nmarker bridge right right"},
    {"prop lamp", "click 14 0 23 up", "rightclick 14 0 23 up"},
};
constexpr int Repeats = 3;

struct Costs {
    std::vector<double> added;  ///< By each of the `Edits`, to its busiest frame.
    double worstFrame = 0;
};

/// Of the same frames played again and again, the quickest of each: whatever else goes on only ever adds to them.
void KeepQuickest(Times& quickest, const Times& frames) {
    if (quickest.each.empty()) quickest = frames;
    for (std::size_t i = 0; i < std::min(quickest.each.size(), frames.each.size()); ++i)
        quickest.each[i] = std::min(quickest.each[i], frames.each[i]);
}

void MeasureEdit(Player& player, const Edit& edit, Costs& costs) {
    PlayScenario(player, fmt::format("tool {}", edit.tool));
    Times quickest[2];
    for (int turn = 0; turn < 2 * Repeats; ++turn) {
        const char* lines = turn % 2 ? edit.undo : edit.make;
        const std::size_t before = CountBuiltThings();
        const Times frames = FramesOf(player, fmt::format("{}\nwait 1.5", lines));
        Require(CountBuiltThings() != before, fmt::format("\"{}\" with {} changes the town", lines, edit.tool));
        costs.worstFrame = std::max(costs.worstFrame, frames.Worst());
        KeepQuickest(quickest[turn % 2], frames);
if (getenv("V")) fmt::print("{:.1f}@{} ", frames.Worst(), std::ranges::max_element(frames.each)-frames.each.begin()); //DEBUG
    }
    const auto added = [](const Times& frames) { return frames.Worst() - frames.Median(); };
    costs.added.push_back(std::max(added(quickest[0]), added(quickest[1])));
if (getenv("V")) fmt::print("{} {}: +{:.2f} idle {:.2f}\n", edit.tool, edit.make, costs.added.back(), quickest[0].Median()); //DEBUG
}

Costs MeasureYard(Player& player) {
    PlayScenario(player, Yard);
    AddRenderer(player);
    Costs costs;
    for (const Edit& edit : Edits) MeasureEdit(player, edit, costs);
    return costs;
}

double WorstFrameOfRandomEdits(Player& player) {
    RandomBuilder builder(player, 1, {1, 0, 1}, {31, 7, 31});
    const auto build = [&] {
        for (int edit = 0; edit < 250; ++edit) builder.Edit();
        player.Wait(2);
    };
    return FramesOf(player, build).Worst();
}

Costs MeasureVillage() {
    Player player;
    OpenVillage(player);
    return MeasureYard(player);
}

}  // namespace

void MeasureEdits() {
    const Costs village = MeasureVillage();
    Player player;
    OpenCity(player);
    const Costs city = MeasureYard(player);
    Table::Row("worst frame of building and removing with each tool in the city", city.worstFrame, "ms", 16);
    Table::Row("worst frame of 250 random edits all over it", WorstFrameOfRandomEdits(player), "ms", 16);

    Times ratios;
    for (std::size_t i = 0; i < std::size(Edits); ++i) ratios.each.push_back(city.added[i] / village.added[i]);
    const Edit& worst = Edits[std::ranges::max_element(ratios.each) - ratios.each.begin()];
    Table::Row("what an edit adds to a frame, city against village: typically", ratios.Median(), "x", 3);
    Table::Row(fmt::format("at worst ({})", worst.tool), ratios.Worst(), "x", 3);
}

}  // namespace hamletry

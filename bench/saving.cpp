#include <fstream>
#include <map>

#include "engine/files/files.h"
#include "engine/platform/main_loop.h"
#include "groups.h"
#include "persistence/save_files.h"
#include "persistence/save_format.h"
#include "player/temporary_folder.h"
#include "support/scenario_process.h"
#include "support/table.h"
#include "support/towns.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

/// As in the game's window, with a picture after each turn of steps.
void LoadWithPictures(Player& player, const std::string& name) {
    player.BeginLoading(name);
    double last = WallMs();
    while (player.IsLoading()) {
        const double now = WallMs();
        CatchUp(static_cast<float>(now - std::exchange(last, now)) / 1000);
        DrawPicture(player);
    }
}

/// In seconds, from the main menu, of a town that holds that many things. Where pictures are drawn, the menu has been
/// seen, as in the window, where a town is chosen from it.
double TimeToLoad(Player& player, const std::function<void()>& load, std::size_t built = CountBuiltThings()) {
    player.OpenMainMenu();
    if (player.HasDrawn()) DrawPicture(player);
    const double ms = WaitFor(load);
    Require(CountBuiltThings() == built && player.Errors().empty(), "the town loads as it was saved");
    return ms / 1000;
}

/// The same, of a saved town.
double TimeToLoadSaved(Player& player, const std::string& name, const std::function<void()>& load) {
    // Read as it lies: the game's size check knows the grid only once a town has been opened in this process.
    const std::string text = Files::Read(Files::DataFolder() / fmt::format("{}.json", name)).value();
    return TimeToLoad(player, load, CountBuiltThings(SaveFormat::ReadTown(text).value().file));
}

/// In milliseconds, with the number of names found.
double TimeToList(std::size_t expected) {
    std::size_t listed = 0;
    const double ms = WaitFor([&] { listed = SaveFiles::List().filesNamesList.size(); });
    Require(listed == expected, "every town is listed");
    return ms;
}

/// Stone below and large buildings above, over the whole grid.
constexpr const char* FullGrid =
    "tool stone\nfill 0 0 0 31 10 31\ntool large1\nfill 0 11 0 31 12 31\n"
    "tool large2\nfill 0 13 0 31 14 31\nwait 3";

/// Eight rows of town houses three voxels deep across a stone floor, `height` voxels high, from the front edge of the
/// grid on: at z = 0, 4, …, 28, with a lane of floor behind each.
std::string TallRows(int height) {
    std::string lines = "tool stone\nfill 0 0 0 31 0 31\ntool random1\n";
    for (int row = 0; row < 8; ++row) lines += fmt::format("fill 0 1 {} 31 {} {}\n", 4 * row, height, 4 * row + 2);
    return lines + "wait 3";
}

/// The processor time of the quicker of two loads from the main menu, in milliseconds for each tile. With pictures it
/// is the whole process's, since the renderer may share its work out.
double TileCostOfLoading(Player& player, const std::function<void()>& load) {
    const auto clock = player.HasDrawn() ? ProcessMs : ProcessorMs;
    double quickest = std::numeric_limits<double>::infinity();
    for (int time = 0; time < 2; ++time) {
        player.OpenMainMenu();
        if (player.HasDrawn()) DrawPicture(player);
        const double start = clock();
        load();
        quickest = std::min(quickest, clock() - start);
        Require(player.Errors().empty(), "the town loads without an error");
    }
    return quickest / TilePlacementSystem::TileCount();
}

double Total(const Times& frames) { return frames.Mean() * static_cast<double>(frames.each.size()); }

/// Taking the house off the top of a row and putting it back, the quicker of three: what it adds to the processor time
/// of the frames it takes, over the same frames of the town at rest (whose people walk more, the taller it is), and
/// its worst frame.
std::pair<double, double> CostOfAnEditOnTop(Player& player, int height) {
    const std::string edit =
        fmt::format("tool random1\nrightclick 16 {0} 2 up\nclick 16 {1} 2 up\nwait 0.5", height, height - 1);
    const Times frames = QuickestOf(3, [&] { return FramesOf(player, edit); });
    const std::string rest = fmt::format("wait {}", static_cast<double>(frames.each.size()) / 60);
    const Times resting = QuickestOf(3, [&] { return FramesOf(player, rest); });
    return {Total(frames) - Total(resting), frames.Worst()};
}

}  // namespace

void MeasureNames() {
    const TemporaryFolder folder;
    Player player(folder.path);
    player.OpenMainMenu();  // Once before, so that the row below holds only what the list costs.
    constexpr int ListedNames = 200'000, TownsInFolder = 30'000;
    for (int i = 0; i < TownsInFolder; ++i)
        std::ofstream(folder.path / fmt::format("Town number {}.json", i)) << "{}\n";
    Table::Row("reading a folder of 30,000 towns without a list", TimeToList(TownsInFolder), "ms", 250);

    // Only names with a town are offered.
    SaveFilesData list;
    for (int i = 0; i < ListedNames; ++i) list.filesNamesList.push_back(fmt::format("Town number {}", i));
    const std::filesystem::path listFile = folder.path / fmt::format("{}.json", SaveFiles::SaveFilesRecordFileName);
    Require(!Files::Write(listFile, SaveFormat::Write(list)), "the list is written");
    Table::Row("reading a list of 200,000 names", TimeToList(TownsInFolder), "ms", 500);
    Table::Row("the main menu with them", WaitFor([&] { player.OpenMainMenu(); }), "ms", 500);
}

void MeasureSaving() {
    Player player;
    OpenCity(player);
    Table::Row("saving the city", WaitFor([&] { player.Save("town"); }), "ms", 100);
    Table::Row("loading it", TimeToLoad(player, [&] { player.Load("town"); }), "s", 5);
    Table::Row("peak memory without drawing", PeakMemory(), "MB", 400);
    DrawPicture(player);
    Table::Row("loading it with pictures, as in the window",
               TimeToLoad(player, [&] { LoadWithPictures(player, "town"); }), "s", 5);
}

void MeasureFullGrid() {
    // Built in a process of its own, so that what loading holds is measured alone.
    const TemporaryFolder folder;
    const std::optional<bool> built = InOwnProcess([&] {
        Player player(folder.path);
        OpenCity(player);
        player.Save("city");
        player.OpenNewTown();
        player.RestPointer();
        PlayScenario(player, FullGrid);
        player.Save("grid");
        return player.Errors().empty();
    });
    Require(built.value_or(false), "the towns are built and saved");
    Player player(folder.path);
    const double city =
        TimeToLoadSaved(player, "city", [&] { player.Load("city"); }) / TilePlacementSystem::TileCount();
    const double grid = TimeToLoadSaved(player, "grid", [&] { player.Load("grid"); });
    const int tiles = TilePlacementSystem::TileCount();
    Table::Row("tiles", tiles, "");
    Table::Row("loading", grid, "s");
    Table::Row("a tile of it, against a tile of the city", grid / tiles / city, "x", 1.5);
    Table::Row("peak memory without drawing", PeakMemory(), "MB", 300);
    AddRenderer(player);
    Table::Row("loading it with pictures, as in the window",
               TimeToLoadSaved(player, "grid", [&] { LoadWithPictures(player, "grid"); }), "s", 5);
    Table::Row("a frame before drawing", FramesOf(player, "hover 16 14 16 up\nwait 3").Mean(), "ms", 2);
    const Times edits = FramesOf(player,
                                 "tool large2\nrightclick 16 14 16 up\nwait 1.5\nclick 16 13 16 up\nwait 1.5\n"
                                 "rightclick 0 7 16 left\nwait 1.5\nclick 1 7 16 left\nwait 1.5");
    Table::Row("worst frame of an edit", edits.Worst(), "ms");
}

void MeasureTallGrid() {
    // Counted with the floor, four storeys and fifteen: as high as the grid lets houses stand.
    constexpr int Low = 4, High = 14;
    const TemporaryFolder folder;
    const std::optional<bool> built = InOwnProcess([&] {
        Player player(folder.path);
        for (const int height : {Low, High}) {
            player.OpenNewTown();
            player.RestPointer();
            PlayScenario(player, TallRows(height));
            player.Save(fmt::format("rows {}", height));
        }
        return player.Errors().empty();
    });
    Require(built.value_or(false), "the towns are built and saved");
    Player player(folder.path);
    const auto name = [](int height) { return fmt::format("rows {}", height); };
    std::map<int, double> tileCost, editCost, tiles;
    const auto measureEdits = [&](std::string_view how) {
        for (const int height : {Low, High}) {
            player.OpenMainMenu();
            player.Load(name(height));
            const auto [added, worst] = CostOfAnEditOnTop(player, height);
            editCost[height] = added;
            Table::Row(fmt::format("a house taken off the top of the rows {} high and put back{}", height, how), added,
                       "ms");
            Table::Row("the worst frame of it", worst, "ms");
        }
        Table::Row(fmt::format("that edit on the high rows{}, against the low ones", how),
                   editCost[High] / editCost[Low], "x", 1.2);
    };

    for (const int height : {Low, High}) {
        const double seconds = TimeToLoadSaved(player, name(height), [&] { player.Load(name(height)); });
        tiles[height] = TilePlacementSystem::TileCount();
        Table::Row(fmt::format("tiles, rows {} high", height), tiles[height], "");
        Table::Row("loading them", seconds, "s");
        tileCost[height] = TileCostOfLoading(player, [&] { player.Load(name(height)); });
        Table::Row("a tile of it, processor time", tileCost[height], "ms");
    }
    Table::Row(fmt::format("a tile of the rows {} high, against one of the rows {} high", High, Low),
               tileCost[High] / tileCost[Low], "x", 1.2);
    // As a player meets it: a process that opens the menu and loads the town, less one that only opens the menu.
    const double menu = ProcessorMsOfScenario(folder.path, "menu\n");
    for (const int height : {Low, High})
        tileCost[height] =
            (ProcessorMsOfScenario(folder.path, fmt::format("menu\nload {}\n", name(height))) - menu) / tiles[height];
    Table::Row("the same, each loaded by a whole headless process", tileCost[High] / tileCost[Low], "x", 1.1);
    measureEdits("");

    AddRenderer(player);
    for (const int height : {Low, High}) {
        const std::string& town = name(height);
        Table::Row(fmt::format("loading the rows {} high with pictures, as in the window", height),
                   TimeToLoadSaved(player, town, [&] { LoadWithPictures(player, town); }), "s");
        tileCost[height] = TileCostOfLoading(player, [&] { LoadWithPictures(player, town); });
        Table::Row("a tile of it, processor time of the process", tileCost[height], "ms");
    }
    Table::Row(fmt::format("a tile of the rows {} high with pictures, against one of the rows {} high", High, Low),
               tileCost[High] / tileCost[Low], "x", 1.2);
    measureEdits(" with pictures");
}

}  // namespace hamletry

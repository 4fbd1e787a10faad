/*
 * Checks that oversized or oddly shaped files cost little more to open than ordinary ones. It
 * generates JSON texts, plants them in temporary folders under the names the game reads, and times
 * loading or the main menu. Most rows are ratios to an ordinary case measured earlier in the same
 * run, so the speed of the machine largely cancels out, and the ordinary case has to be measured
 * first.
 */
#include <fstream>

#include "engine/files/files.h"
#include "groups.h"
#include "persistence/save_files.h"
#include "persistence/save_format.h"
#include "player/temporary_folder.h"
#include "support/scenario_process.h"
#include "support/table.h"
#include "support/timing.h"
#include "support/towns.h"

namespace hamletry {
namespace {

constexpr int Million = 1'000'000;

/// `count` copies of `each`, one after the other with commas between.
std::string Repeated(std::string_view each, int count) {
    // One character more than needed is reserved, as the first copy has no comma: three copies of
    // "{}" make 8 characters in room for 9. A count of zero gives an empty text.
    std::string text;
    text.reserve((each.size() + 1) * count);
    for (int i = 0; i < count; ++i) text.append(i ? "," : "").append(each);
    return text;
}

/// Files of a shape that no game writes, each a few megabytes, that a parser may find hard.
struct Shape {
    // A view is enough here, because the labels are string literals that outlive each shape. The
    // text is built at run time and is therefore owned.
    std::string_view what;
    std::string text;
};

std::vector<Shape> DamagedTowns() {
    std::string keys;
    // The number makes each key distinct, so that none can replace an earlier one in the record:
    // the text runs "k0":0,"k1":0 and so on.
    for (int i = 0; i < Million / 4; ++i) keys += fmt::format("{}\"k{}\":0", i ? "," : "", i);
    const std::string slots = Repeated(R"({"x":5,"y":1,"z":5})", Million);
    return {
        {"a million empty objects in one entry",
         fmt::format(R"({{"smallGridDataList":[[{}]]}})", Repeated("{}", Million))},
        {"a million empty arrays in one entry",
         fmt::format(R"({{"smallGridDataList":[[{}]]}})", Repeated("[]", Million))},
        {"a record of 250,000 keys", fmt::format(R"({{"smallGridDataList":[{{{}}}]}})", keys)},
        {"a million lists, each in the one before",
         fmt::format(R"({{"wallDataList":{}{}}})", std::string(Million, '['), std::string(Million, ']'))},
        {"a prop on a million slots, 22 MB",
         fmt::format(R"({{"placeablePropDataList":[{{"position":{{"x":16,"y":4,"z":16}},"yPositionOffset":0,)"
                     R"("yRotation":0,"index":0,"occupiedSlotsList":[{}]}}]}})",
                     slots)},
    };
}

/// Settings files of a shape that no game writes, as large as one is read.
std::vector<Shape> DamagedPreferences() {
    // Doubled braces in a format string stand for single ones, so a count of 2 gives
    // {"k0":{},"k1":{}}. At 88,301 keys the text has 1,048,503 characters, just under the
    // 1,048,576 of a MiB.
    const auto emptyUnderKeys = [](int count) {
        std::string text = "{";
        for (int i = 0; i < count; ++i) text += fmt::format(R"({}"k{}":{{}})", i ? "," : "", i);
        return text + "}";
    };
    return {
        {"88,301 empty objects under keys (1 MiB)", emptyUnderKeys(88'301)},
        {"44,000 empty objects under keys", emptyUnderKeys(44'000)},
        {"an array of 349,503 empty objects", fmt::format("[{}]", Repeated("{}", 349'503))},
        {"half a million nested arrays",
         fmt::format(R"({{"i":{}{}}})", std::string(Million / 2, '['), std::string(Million / 2, ']'))},
    };
}

// The stream is a temporary, closed at the end of the statement, so the text is in the file before
// anything goes on to read it. An existing file is replaced.
void Plant(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

/// The main menu comes up as quickly whatever the settings file holds.
void MeasureDamagedPreferences() {
    const TemporaryFolder folder;
    Plant(folder.path / "preferences",
          R"({"MusicVolume": 0.5, "SoundVolume": 0.8, "CameraInvertX": 1, "RenderScale": 0.75})");
    // This run with ordinary settings is the divisor of the rows below. Each run is a whole
    // process, so start-up counts on both sides: 300 ms against 200 ms gives 1.5, right at the
    // limit.
    const double sound = ProcessorMsOfScenario(folder.path, "menu\n");
    Table::Row("the main menu, by a whole headless process, with sound settings", sound, "ms");
    for (const auto& [what, text] : DamagedPreferences()) {
        Plant(folder.path / "preferences", text);
        Table::Row(fmt::format("the same, settings of {}, against that", what),
                   ProcessorMsOfScenario(folder.path, "menu\n") / sound, "x", 1.5);
    }
}

}  // namespace

void MeasureDamaged() {
    const TemporaryFolder folder;
    // A file of many small records, far larger than any town: the records are made as they are read.
    const std::string block = R"({"coords": {"x": 1, "y": 0, "z": 1}, "blockDataIndex": 0})";
    Plant(folder.path / "heavy.json", fmt::format(R"({{"largeGridDataList": [{}]}})", Repeated(block, 1'600'000)));
    // Peak memory belongs to a whole process and does not fall again, so the reading gets a
    // process of its own. The budget is checked inside it and comes back through the returned
    // value; an empty result, from a process that did not finish, counts as a failure below.
    const std::optional<bool> read = InOwnProcess([&] {
        const std::string text = Files::Read(folder.path / "heavy.json").value();
        const auto town = SaveFormat::ReadTown(text);
        Table::Row(fmt::format("peak memory reading a town file of {:.0f} MB", text.size() / 1e6), PeakMemory(), "MB",
                   150);
        return town && town->file.largeGridDataList.size() == 1'600'000 && Table::AllWithinBudget();
    });
    Require(read.value_or(false), "the heavy town is read whole within its budget");

    // The city is built in another process and reaches this one through the saved file in the
    // shared folder, so the load timed below is made by a process that has not built the city
    // itself.
    const std::optional<bool> built = InOwnProcess([&] {
        Player player(folder.path);
        OpenCity(player);
        player.Save("city");
        return player.Errors().empty();
    });
    Require(built.value_or(false), "the city is built and saved");
    Player player(folder.path);
    player.OpenMainMenu();
    // This time in milliseconds is the divisor for the damaged towns and the damaged list, and is
    // divided by 1000 only for its own row.
    const double city = WaitFor([&] { player.Load("city"); });
    Table::Row("loading the city", city / 1000, "s");
    for (const auto& [what, text] : DamagedTowns()) {
        Plant(folder.path / "damaged.json", text);
        // Going back to the menu stays outside the timing, and gives every load the same starting
        // point as that of the city.
        player.OpenMainMenu();
        const double ms = WaitFor([&] { player.Load("damaged"); });
        Table::Row(fmt::format("opening {}, against the city", what), ms / city, "x", 3);
    }
    const std::filesystem::path list = folder.path / fmt::format("{}.json", SaveFiles::SaveFilesRecordFileName);
    Plant(list, fmt::format(R"({{"filesNamesList":[[{}]]}})", Repeated("{}", Million)));
    Table::Row("the main menu with a list of that first shape, against the city",
               WaitFor([&] { player.OpenMainMenu(); }) / city, "x", 1);
    std::filesystem::remove(list);
    MeasureDamagedPreferences();
}

}  // namespace hamletry

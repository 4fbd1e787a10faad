/*
 * Puts saving and loading through failures, such as full disks, killed writers, damaged or huge
 * files, scarce memory and two programs in one folder, and checks that earlier towns stay whole
 * and that what is left out is reported. Most tests build a town by playing a scenario, write a
 * spoiled file straight into the data folder, load it through the game, and compare the records,
 * the events raised and the folder's contents with those taken before. The fixture's counters add
 * up log lines and keep the last partial load across a whole test, so a test that loads repeatedly
 * resets them itself. Limits and filters that would hamper the test process are either undone at
 * once or set in a forked child.
 */
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "characters/people/ai_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/files/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "persistence/save_format.h"
#include "persistence/save_load_system.h"
#include "player/temporary_folder.h"
#include "support/little_memory.h"
#include "support/town_test.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Folder = std::map<fs::path, std::string>;

// Leaves at least one record in each of the six lists of a save. Tests below copy the first or
// last record of a list without checking for an empty one, so removing the door, the barrel or the
// forest from here would break them.
constexpr const char* SmallTown = R"(
    fill 4 0 4 6 0 6
    tool large1
    fill 4 1 4 4 1 5
    tool door
    click 4 1 4 right
    tool ladder
    click 4 1 5 right
    tool road
    click 5 0 4 up
    tool forest
    click 6 0 6 up
    tool prop barrel
    click 6 0 4 up
    wait 3)";

// Gives the tests two ways to a file: through the save system, whose errors and events are under
// test, and straight to the disk, for contents that the save system would not write.
class Mishaps : public TownTest {
protected:
    static fs::path File(const std::string& name) { return Files::DataFolder() / (name + ".json"); }
    static fs::path ListFile() { return File("hamletry_save_files_record"); }
    // The temporary stream closes at the end of the statement, so the text is wholly on disk
    // before the next call reads it. An existing file is replaced.
    static void Plant(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    // The error code converts to true on failure, so EXPECT_FALSE(Save(...)) means that the town
    // was saved.
    static std::error_code Save(const std::string& name) { return SaveLoadSystem::Instance->Save(name); }
    static std::vector<std::string> Listed() { return SaveLoadSystem::LoadFilesData().filesNamesList; }
    // Two of these maps are equal only if the same paths exist with the same text. An entry that
    // yields no text still appears, with an empty string, so a folder or a leftover file that
    // comes or goes shows up too.
    static Folder Contents() {
        Folder contents;
        for (const auto& entry : fs::recursive_directory_iterator(Files::DataFolder()))
            contents[entry.path()] = Files::Read(entry.path()).value_or("");
        return contents;
    }
    /// As on a disk that has room for only so much of any file.
    static void LimitFileSize(rlim_t bytes) {
        // Only the soft limit is lowered. The hard limit stays unlimited, because a process
        // without privileges cannot raise it again, and the later call with RLIM_INFINITY would
        // then fail.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// The records of the town now, after loading a file that held `sound` among others.
    static void ExpectTheTownOf(const SaveDataSerializable& sound) {
        // Takes the records of the running town, evens out what may differ between two sound
        // loads, and compares the rest as saved text, so that each field that is written counts.
        SaveDataSerializable loaded = SaveLoadSystem::Instance->Records();
        // People walk off as soon as they stand.
        ASSERT_EQ(loaded.characterDataList.size(), sound.characterDataList.size());
        // Pairs people by their place in the list, which the size check above makes possible. Only
        // position and rotation are copied over; the other fields must still match.
        for (std::size_t i = 0; i < loaded.characterDataList.size(); ++i) {
            loaded.characterDataList[i].position = sound.characterDataList[i].position;
            loaded.characterDataList[i].rotation = sound.characterDataList[i].rotation;
        }
        // Sorts the loaded plants by where the same coordinates stand in the sound list, so a
        // plant found third there comes third here. One that the sound list lacks projects to its
        // end, sorts last, and makes the comparison below fail.
        std::ranges::sort(loaded.grassDataList, {}, [&](const GrassData& grass) {
            return std::ranges::find(sound.grassDataList, grass.coords, &GrassData::coords);
        });
        EXPECT_EQ(SaveFormat::Write(loaded), SaveFormat::Write(sound));
    }

    // Declared before the subscription that counts into them, so they outlive it: members are
    // destroyed in reverse order. The same holds for leftOut and its subscription.
    int savedLines = 0, warnings = 0;
    const Subscription logged = Log::OnLineEvent.Subscribe([this](Log::Level level, const std::string& line) {
        savedLines += line.starts_with("SaveData saved to: ");
        warnings += level == Log::Level::Warning;
    });
    // Keeps the count of the latest partial load. A load that leaves nothing out does not raise
    // the event and so does not set this back to 0.
    std::size_t leftOut = 0;
    const Subscription inPart = SaveLoadSystem::OnLoadedInPart_Event.Subscribe(
        [this](const std::string&, std::size_t count) { leftOut = count; });
};

TEST_F(Mishaps, TheFileHasTheDocumentedForm) {
    Play("fill 1 0 2 1 0 2 \n save Остров");
    const std::string start = R"({
    "largeGridDataList": [
        {
            "coords": {
                "x": 1,
                "y": 0,
                "z": 2
            },
            "blockDataIndex": 0
        }
    ],
    "smallGridDataList": [],
    "wallDataList": [],
    "placeablePropDataList": [],
    "grassDataList": [)";
    // Only the beginning is pinned down, up to the opening of the plant list. The one filled tile
    // gives the one block, at x 1, y 0, z 2, and the lists before the plants are written even when
    // they are empty.
    EXPECT_THAT(Files::Read(File("Остров")).value(), testing::StartsWith(start));
    EXPECT_EQ(Files::Read(ListFile()), "{\n    \"filesNamesList\": [\n        \"Остров\"\n    ]\n}\n");
    // A single save of a new town logs two lines, matching the two files read above: the town and
    // the list of names.
    EXPECT_EQ(savedLines, 2);
}

TEST_F(Mishaps, ANameThatIsNoPlainFileNameTouchesNothing) {
    Play("save Harbour");
    const Folder before = Contents();
    // The name with a NUL is built with its length, 3, since a plain literal would end at the NUL
    // and become the valid name "a". The bytes C2 85 are a control character in UTF-8, and FF
    // cannot occur in UTF-8 at all. With ".json" added, 251 letters make 256 bytes, one more than
    // the usual limit of 255 for a file name. The last name is that of the list of towns itself.
    const std::string names[] = {"",
                                 ".",
                                 "..",
                                 "../up",
                                 "a/b",
                                 "a\\b",
                                 "C:town",
                                 "two\nlines",
                                 std::string("a\0b", 3),
                                 "\xC2\x85",
                                 "\xFF",
                                 std::string(251, 'a'),
                                 "hamletry_save_files_record"};
    for (const std::string& name : names) {
        EXPECT_TRUE(Save(name)) << name;
        EXPECT_TRUE(SaveLoadSystem::DeleteSavedFile(name)) << name;
    }
    // Blank and invisible characters at either end are refused and not trimmed away: " Harbour"
    // must not quietly become the town Harbour, which exists here.
    for (const char* untrimmed : {" ", "\u00A0", "\u200B", "\uFEFF", "\u2028", " Harbour", "Harbour\u3000"})
        EXPECT_EQ(Save(untrimmed), std::errc::invalid_argument) << untrimmed;
    EXPECT_EQ(Contents(), before);
    // The longest name that fits: 250 letters and the 5 of ".json" make 255 bytes. It comes after
    // the comparison of the folder because this save does write.
    EXPECT_FALSE(Save(std::string(250, 'a')));
}

TEST_F(Mishaps, ASaveThatFailsOrIsKilledLeavesTheEarlierTownWhole) {
    Play("fill 4 0 4 4 0 4 \n save Harbour \n fill 4 0 4 6 0 6");
    const Folder before = Contents();
    savedLines = 0;

    // With the signal ignored, a write past the limit returns an error, as a full disk would, and
    // does not kill the process. Limit and handler are both put back before anything is checked,
    // so that the test's own output is not cut off by the limit.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(100);
    const std::error_code diskFull = Save("Harbour");
    LimitFileSize(RLIM_INFINITY);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_TRUE(diskFull);
    EXPECT_EQ(Contents(), before);

    // The target name is taken by a directory, and a file cannot be renamed over a directory. The
    // save therefore fails at its last step, after the text has been written.
    fs::create_directory(File("Folder"));
    EXPECT_TRUE(Save("Folder")) << "the rename fails";
    const fs::path dataFolder = Files::DataFolder();
    // The data folder now lies below a regular file, so no path in it can be created. The former
    // folder is restored right after, since the checks that follow use it.
    Files::SetDataFolder(File("Harbour") / "below a file");
    EXPECT_TRUE(Save("Harbour")) << "nothing can be created";
    Files::SetDataFolder(dataFolder);
    // The count was set to 0 after the first save, so this covers the three failures above: none
    // of them may log that it saved, nor change which town is open.
    EXPECT_EQ(savedLines, 0);
    EXPECT_EQ(SaveLoadSystem::Instance->saveFileName, "Harbour");

    // The statement runs in a child process, so neither its limit nor its death touches this one,
    // while the folder on disk is shared. Here the signal keeps its default action and kills the
    // child in the middle of writing. The inner parentheses make the two calls one macro argument.
    EXPECT_EXIT((LimitFileSize(100), Save("Harbour")), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Files::Read(File("Harbour")), before.at(File("Harbour")));
    EXPECT_THAT(Listed(), ElementsAre("Harbour"));
}

TEST_F(Mishaps, TheDraftOfAKilledSaveIsRemovedOnceItIsUnlockedAndOldButNoneThatMayBeBeingWritten) {
    const auto drafts = [] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Files::DataFolder()))
            if (entry.path().filename().string().starts_with(".draft")) names.insert(entry.path().filename());
        return names;
    };
    // Sets the time of last change two minutes back, which is enough for a draft to count as old
    // without the test having to wait.
    const auto age = [](const std::string& name) {
        fs::last_write_time(Files::DataFolder() / name, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    };
    Play("fill 4 0 4 6 0 6 \n save Harbour");
    // The killed child cannot tidy up after itself, which leaves exactly one draft of the real
    // kind to work with.
    EXPECT_EXIT((LimitFileSize(100), Save("Harbour")), testing::KilledBySignal(SIGXFSZ), "");
    ASSERT_EQ(drafts().size(), 1u);
    const std::string killed = *drafts().begin();

    // Whatever program a draft names, even a running one or process 1, which always runs: only its lock and its age
    // tell. A fresh one may be written by a game on a file system without locks; none of the others is a draft.
    const std::string sandboxed = ".draft-1-00c0ffee00c0ffee", running = fmt::format(".draft-{}", getppid()),
                      locked = ".draft-2147483646", fresh = ".draft-2147483644-0123456789abcdef";
    // Three of these have no plain number after ".draft-", and the fourth is well formed but
    // becomes a directory below.
    const std::set<std::string> others = {".draft-", ".draft-12ab", ".drafty", ".draft-2147483645"};
    for (const std::string& name : {sandboxed, running, locked, fresh})
        Plant(Files::DataFolder() / name, "half a town");
    for (const std::string& other : others) Plant(Files::DataFolder() / other, "half a town");
    fs::remove(Files::DataFolder() / ".draft-2147483645");
    fs::create_directory(Files::DataFolder() / ".draft-2147483645");
    // Ages the names that are no drafts as well, so that their survival cannot be put down to
    // their being fresh. Only the fresh draft and the one of the killed save keep their recent
    // times.
    for (const std::string& name : drafts())
        if (name != fresh && name != killed) age(name);
    // A lock from flock belongs to the open file description, not to the process, so this one also
    // stands in the way of a second opening of the same file by Save in this very process.
    const int writer = open((Files::DataFolder() / locked).c_str(), O_RDONLY);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    EXPECT_FALSE(Save("Harbour"));
    // The save has removed the two drafts that were old and unlocked, whatever process their names
    // point to. The locked one stays despite its age, and the killed one stays because it is still
    // recent.
    std::set<std::string> left = others;
    left.insert({killed, locked, fresh});
    EXPECT_EQ(drafts(), left);

    // Closing the descriptor gives up the lock. That draft was aged earlier, so the next save may
    // remove it, together with the killed one, which is aged now.
    close(writer);
    age(killed);
    EXPECT_FALSE(Save("Harbour"));
    left.erase(killed);
    left.erase(locked);
    EXPECT_EQ(drafts(), left);
}

TEST_F(Mishaps, NoStateOfTheListHidesATown) {
    // Saving Zinc a second time neither repeats it nor moves it behind Amber.
    Play("save Zinc \n save Amber \n save Zinc");
    EXPECT_THAT(Listed(), ElementsAre("Zinc", "Amber"));
    // The first three lists give no usable name, and the towns are then found from their files.
    // The last one is readable but lacks Zinc and names a path outside the folder: Zinc is added
    // and "../x" is dropped.
    for (const char* list : {"", "[1", R"({"filesNamesList": [7]})", R"({"filesNamesList": ["Amber", "../x"]})"}) {
        Plant(ListFile(), list);
        EXPECT_THAT(Listed(), ElementsAre("Amber", "Zinc")) << list;
    }
    // With a directory in its place the list can be neither read nor written. Saving and deleting
    // still report success, because the town files alone decide what exists.
    fs::remove(ListFile());
    fs::create_directory(ListFile());
    EXPECT_FALSE(Save("Moss"));
    EXPECT_FALSE(SaveLoadSystem::DeleteSavedFile("Zinc"));
    EXPECT_THAT(Listed(), ElementsAre("Amber", "Moss"));
}

TEST_F(Mishaps, ADamagedTownIsRefusedAndLeftAlone) {
    // These range from an empty file and broken JSON to valid JSON of the wrong form. The last
    // nests 100000 arrays, where a reader that calls itself for each level could run out of stack.
    const std::string damaged[] = {"",
                                   "no JSON",
                                   "[]",
                                   R"({"largeGridDataList": [{"coords": {"x": 1)",
                                   R"({"wallDataList": 3})",
                                   "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"};
    std::size_t refusals = 0;
    const Subscription refused =
        SaveLoadSystem::OnLoadRefused_Event.Subscribe([&](const std::string&, const auto&...) { ++refusals; });
    for (const std::string& text : damaged) {
        Plant(File("Wreck"), text);
        Play("load Wreck");
        EXPECT_EQ(SaveLoadSystem::Instance->saveFileName, "");
        EXPECT_EQ(Files::Read(File("Wreck")), text);
    }
    // One refusal for each file, so none was opened in part and none was refused twice.
    EXPECT_EQ(refusals, std::size(damaged));
}

TEST_F(Mishaps, RecordsWithAValueOfAnotherTypeAreSkippedAndCountedWithTheUnusableOnes) {
    std::vector<std::pair<std::string, std::size_t>> told;
    const Subscription partly = SaveLoadSystem::OnLoadedInPart_Event.Subscribe(
        [&](const std::string& name, std::size_t leftOut) { told.emplace_back(name, leftOut); });
    // Saving and loading once first shows that a sound file raises no event for a partial load,
    // and the records to compare with are then taken from a town that has itself been loaded.
    Play(SmallTown + std::string("\n save Sound \n load Sound"));
    EXPECT_THAT(told, testing::IsEmpty());
    const SaveDataSerializable sound = SaveLoadSystem::Instance->Records();

    // Each a copy of the first record of its list with one value changed, put before it.
    nlohmann::json file = nlohmann::json::parse(SaveFormat::Write(sound));
    // Each entry names a list, a JSON pointer into the record and the value put there. An empty
    // pointer means the whole record, so that door becomes the bare number 7. The direction given
    // as {0, 0, 1} becomes a JSON array where an object belongs.
    const std::tuple<const char*, const char*, nlohmann::json> spoiled[] = {
        {"largeGridDataList", "/coords/x", "11"},
        {"largeGridDataList", "/blockDataIndex", 10.5},
        {"largeGridDataList", "/coords/x", 40},
        {"smallGridDataList", "/slotData", true},
        {"wallDataList", "/facingDirection", {0, 0, 1}},
        {"wallDataList", "", 7},
        {"placeablePropDataList", "/occupiedSlotsList/0/y", nullptr},
        {"grassDataList", "/name", 3},
        {"characterDataList", "/position", "here"},
    };
    for (const auto& [list, field, value] : spoiled) {
        nlohmann::json copy = file[list][0];
        copy[nlohmann::json::json_pointer(field)] = value;
        file[list].insert(file[list].begin(), copy);
    }
    Plant(File("Patchy"), file.dump(4));
    const Folder before = Contents();
    Play("load Patchy");
    ExpectTheTownOf(sound);
    EXPECT_EQ(SaveLoadSystem::Instance->saveFileName, "Patchy");
    // A single event tells of all nine, so records rejected while reading and those rejected while
    // placing are added into one count.
    EXPECT_THAT(told, ElementsAre(std::pair<std::string, std::size_t>{"Patchy", std::size(spoiled)}));
    EXPECT_EQ(Contents(), before);
}

/// Each number of a record, vector or list, down to the components of vectors.
template <class T>
void ForEachNumber(T& value, const auto& visit) {
    // The order of the branches matters. A string also has begin(), so it must be stopped here or
    // its characters would be visited as numbers. Vectors are told by their static length(), lists
    // by begin(), and what remains must be a record with Fields. A door with coords,
    // facingDirection and wallType gives 3 + 3 + 1 = 7 visits.
    if constexpr (std::is_same_v<T, std::string>)
        return;
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        visit(value);
    else if constexpr (requires { T::length(); })
        for (glm::length_t i = 0; i < T::length(); ++i) visit(value[i]);
    else if constexpr (requires { value.begin(); })
        for (auto& element : value) ForEachNumber(element, visit);
    else
        T::Fields(value, [&](const char*, auto& field) { ForEachNumber(field, visit); });
}

TEST_F(Mishaps, RecordsThatCannotBeUsedAreSkippedAndEachStageEndsOnce) {
    Play(SmallTown);
    const SaveDataSerializable sound = SaveLoadSystem::Instance->Records();
    SaveDataSerializable odd = sound;
    // Puts a changed copy of the last record at the front, so the sound ones all come after it and
    // are lost if loading stops at the first bad one. The list must not be empty.
    const auto spoil = [](auto& list, auto change) {
        auto copy = list.back();
        change(copy);
        list.insert(list.begin(), copy);
    };
    // These values keep the type of their field, so they get past the reading and must be caught
    // when they are used. The rotation of 2'000'000'070, for instance, still fits a 32-bit int,
    // whose largest value is 2'147'483'647.
    spoil(odd.largeGridDataList, [](auto& block) { block = {{40, 0, 0}, 0}; });
    spoil(odd.largeGridDataList, [](auto& block) { block = {{9, 0, 9}, -1}; });
    spoil(odd.smallGridDataList, [](auto& slot) { slot = {{1, 1, 1}, SlotData::Stone_Style1}; });
    spoil(odd.smallGridDataList, [](auto& slot) { slot.coords = {13, 1, 13}; });
    spoil(odd.wallDataList, [](auto& wall) { wall.facingDirection = Dir::Forward; });
    spoil(odd.placeablePropDataList, [](auto& prop) { prop.yRotation = 2'000'000'070; });
    spoil(odd.placeablePropDataList, [](auto& prop) { prop.position.x = 1e30f; });
    spoil(odd.grassDataList, [](auto& grass) { grass.index = 9999; });
    spoil(odd.characterDataList, [](auto& person) { person.position.y = -1e9f; });
    Plant(File("Odd"), SaveFormat::Write(odd));

    int ends = 0;
    const Subscription ended = SaveLoadSystem::OnDataLoaded_Event.Subscribe([&] { ++ends; });
    Play("load Odd");
    ExpectTheTownOf(sound);
    EXPECT_EQ(warnings, 9);

    Plant(File("Bare"), R"({"largeGridDataList": [{"blockDataIndex": 0}]})");
    Play("load Bare \n load Missing");
    // Odd and Bare each end their loading once, although Bare lacks nearly all of its lists.
    // Missing has no file and adds nothing, which leaves 2.
    EXPECT_EQ(ends, 2) << "a town without a file is refused";
    EXPECT_EQ(TilePlacementSystem::TileCount(), 0);
}

TEST_F(Mishaps, TheLargestNumbersInAnyFieldAreSkippedSafely) {
    // Found by fuzzing: the direction overflowed while the records of the file were being ordered.
    Plant(File("Hostile"), R"({"largeGridDataList": [], "smallGridDataList": [], "placeablePropDataList": [], )"
                           R"("grassDataList": [], "characterDataList": [], )"
                           R"("wallDataList": [{"coords": {"x": 1, "y": 0, "z": 1}, )"
                           R"("facingDirection": {"x": 0, "y": 0, "z": 2147483647}, "wallType": 2}]})");
    Play("load Hostile");
    EXPECT_EQ(SaveLoadSystem::Instance->saveFileName, "Hostile");
    EXPECT_EQ(warnings, 1);

    Play(SmallTown);
    const SaveDataSerializable sound = SaveLoadSystem::Instance->Records();
    for (const int sign : {1, -1}) {
        // A copy of the first record of each list for each of its numbers, with that number at its limit.
        SaveDataSerializable extreme = sound;
        int spoiled = 0;
        // Goes through the lists of the save one after another, so a list added to the format is
        // covered without a change here, provided that SmallTown fills it.
        SaveDataSerializable::Fields(extreme, [&](const char*, auto& list) {
            // Copied before anything is inserted, so each spoiled record differs from a sound one
            // in a single number.
            auto first = list.at(0);
            int numbers = 0;
            // A first pass only counts. With 7 numbers in a record, the loop below then makes 7
            // copies, and copy number 3 changes the number visited when the counter stands at 3.
            ForEachNumber(first, [&](auto&) { ++numbers; });
            for (int which = 0; which < numbers; ++which) {
                auto copy = first;
                int at = 0;
                ForEachNumber(copy, [&](auto& number) {
                    using Number = std::remove_reference_t<decltype(number)>;
                    using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<Number>, int, Number>>;
                    // An enum takes the limits of int, since numeric_limits is not specialised for
                    // enums and would give 0. For the lower end lowest() is needed: min() of a
                    // floating-point type is its smallest positive value.
                    if (at++ == which) number = static_cast<Number>(sign > 0 ? Limits::max() : Limits::lowest());
                });
                list.insert(list.begin(), copy);
                ++spoiled;
            }
        });
        Plant(File("Extreme"), SaveFormat::Write(extreme));
        // Both are set back for each sign, since the earlier loads of this test have already
        // counted into them.
        warnings = 0;
        leftOut = 0;
        Play("load Extreme");
        // Expects each spoiled copy to be left out, so no field may accept its extreme value.
        EXPECT_EQ(leftOut, spoiled) << sign;
        // One line for the first of each kind of record, and one for how many of each there were in all.
        EXPECT_LE(warnings, 1 + 2 * 6) << sign;
        ExpectTheTownOf(sound);
    }
}

TEST(Loading, EndsEvenWhenARecordRaisesAnError) {
    Player player;
    player.OpenNewTown();
    PlayScenario(player, SmallTown);
    player.Save("Town");
    player.BeginLoading("Town");
    // Declared outside the handler that fills it, so that the subscription lasts beyond the plant
    // stage and is still there when people are added. From then on the first person added raises
    // the error.
    Subscription failing;
    const Subscription lastStage = SaveLoadSystem::Instance->OnGrassDataLoaded_Event.Subscribe([&] {
        failing = AIManager::OnCharacterAdded_Event.Subscribe([](auto...) { throw std::runtime_error("mishap"); });
    });
    // Runs the loading that BeginLoading only started. The error must end up among the player's
    // errors and must not leave the loading unfinished.
    player.Wait(8);
    EXPECT_THAT(player.Errors(), testing::Contains("mishap"));
    EXPECT_FALSE(player.IsLoading());
}

TEST_F(Mishaps, MutatedFilesNeitherCrashNorHangNorWrite) {
    Play(SmallTown);
    const std::string whole = SaveFormat::Write(SaveLoadSystem::Instance->Records());
    // Four times in five a change starts before this point, among the blocks, slots, doors and
    // props, so the plants do not draw most of the changes.
    const std::size_t grassStart = whole.find("grassDataList");
    const char* const numbers[] = {"-1", "0",   "1",    "5",          "14",    "15", "18",
                                   "95", "701", "1001", "2147483647", "-1e40", "0.5"};
    // The fixed seed yields the same 60 files on each run, so the round named in a failure can be
    // played again.
    RandomStream dice(7);
    for (int round = 0; round < 60; ++round) {
        std::string text = whole;
        for (int change = dice.Range(1, 8); change > 0; --change) {
            const std::size_t from = dice.Range(0, static_cast<int>(dice.Chance(0.8f) ? grassStart : text.size()));
            // Takes the next digit or minus sign from a random place and replaces the text from
            // there to the comma or line end. Starting inside a number keeps its first digits: in
            // "12," a start at the 2 with "95" gives "195,".
            const std::size_t number = text.find_first_of("-0123456789", from);
            if (number != std::string::npos)
                text.replace(number, text.find_first_of(",\n", number) - number, dice.Pick(numbers));
        }
        // Now and then a single byte is overwritten as well, which may break the JSON itself and
        // not just its values.
        if (dice.Chance(0.1f))
            text[dice.Range(0, static_cast<int>(text.size()))] = static_cast<char>(dice.Range(0, 256));
        Plant(File("Mutant"), text);
        const Folder before = Contents();
        player.BeginLoading("Mutant");
        player.Wait(6);
        ASSERT_FALSE(player.IsLoading()) << "round " << round;
        ASSERT_EQ(CountErrorPieces(), 0) << "round " << round;
        // Compared inside ASSERT_TRUE, so that a failure does not print the whole contents of both
        // folders.
        ASSERT_TRUE(Contents() == before) << "round " << round;
    }
}

TEST_F(Mishaps, AListUnderAnotherNameOrNoneCountsAmongThePiecesLeftOut) {
    Play(SmallTown + std::string("\n tool window \n click 4 1 5 left \n save Sound"));
    const SaveDataSerializable sound = SaveLoadSystem::Instance->Records();
    // The ordered kind keeps the keys in the order of the file, whereas plain json would sort them
    // by name.
    const nlohmann::ordered_json file = nlohmann::ordered_json::parse(SaveFormat::Write(sound));
    const auto renamed = [&](const std::string& from, const std::string& to) {
        nlohmann::ordered_json changed;
        for (const auto& [key, value] : file.items()) changed[key == from ? to : key] = value;
        return changed;
    };
    const auto without = [&](const std::string& list) {
        nlohmann::ordered_json changed = file;
        changed.erase(list);
        return changed;
    };
    // Starts from an empty town with its lists present, so that the one block, which has nothing
    // below it, is the only thing to leave out.
    nlohmann::ordered_json forestOnNothing = nlohmann::ordered_json::parse(SaveFormat::Write(SaveDataSerializable()));
    forestOnNothing["largeGridDataList"] =
        nlohmann::ordered_json::parse(R"([{"coords": {"x": 10, "y": 1, "z": 16}, "blockDataIndex": 5}])");
    const auto twice = [&](const std::string& list) {
        nlohmann::ordered_json changed = file;
        changed[list].push_back(changed[list][0]);
        return changed;
    };
    // A list may also be misspelt as another that the file holds already.
    std::string plantsAsDoors = file.dump(4);
    // The 15 characters are the 13 of the name and its two quotes. The text then holds the doors'
    // key twice, which could not be built as a JSON object and is therefore done on the text.
    plantsAsDoors.replace(plantsAsDoors.find("\"grassDataList\""), 15, "\"wallDataList\"");
    ASSERT_GT(sound.smallGridDataList.size(), 1u);
    ASSERT_GT(sound.grassDataList.size(), 1u);
    ASSERT_GT(sound.wallDataList.size(), 1u);
    ASSERT_GT(sound.characterDataList.size(), 0u);
    // The third value is the expected count. A list under an unknown name counts by its entries
    // and makes up for one list that is lacking, so three town names with none of the six lists
    // give 3 + 5, while an empty object gives 6. Without its doors the town also loses the people,
    // so they are added.
    const std::tuple<const char*, std::string, std::size_t> cases[] = {
        {"slots misspelt", renamed("smallGridDataList", "smamlGridDataList").dump(4), sound.smallGridDataList.size()},
        {"plants misspelt", renamed("grassDataList", "grassDataLizt").dump(4), sound.grassDataList.size()},
        {"props misspelt", renamed("placeablePropDataList", "placeablePropDataLis").dump(4), 1},
        {"no doors, so nobody at them", without("wallDataList").dump(4), 1 + sound.characterDataList.size()},
        {"plants misspelt as the doors, so nobody at them", plantsAsDoors,
         sound.grassDataList.size() + sound.wallDataList.size() + sound.characterDataList.size()},
        {"a slot given twice", twice("smallGridDataList").dump(4), 1},
        {"a plant given twice", twice("grassDataList").dump(4), 1},
        {"a person given twice", twice("characterDataList").dump(4), 1},
        {"the list of towns", R"({"filesNamesList": ["Harbour", "Mill", "Quay"]})", 3 + 5},
        {"nothing", "{}", 6},
        {"a forest with nothing under it", forestOnNothing.dump(4), 1},
    };
    std::vector<std::pair<std::string, std::size_t>> told;
    const Subscription partly = SaveLoadSystem::OnLoadedInPart_Event.Subscribe(
        [&](const std::string& name, std::size_t leftOut) { told.emplace_back(name, leftOut); });
    for (const auto& [what, text, leftOut] : cases) {
        Plant(File("Patchy"), text);
        const Folder before = Contents();
        told.clear();
        Play("load Patchy");
        EXPECT_THAT(told, ElementsAre(std::pair<std::string, std::size_t>{"Patchy", leftOut})) << what;
        EXPECT_EQ(SaveLoadSystem::Instance->saveFileName, "Patchy") << what;
        EXPECT_EQ(Contents(), before) << what;
    }
    EXPECT_THAT(SaveLoadSystem::Instance->Records().largeGridDataList, testing::IsEmpty()) << "the forest is gone";
}

TEST_F(Mishaps, AListedNameWithoutARegularFileIsRefusedAndNotOffered) {
    Play("fill 4 0 4 4 0 4 \n save Harbour \n save Mill");
    // No file at all, a directory, a pipe, a link to nothing and a link to a device. Opening a
    // pipe with no writer to read it would wait without end, and reading /dev/zero never comes to
    // an end.
    const char* const withoutFile[] = {"Gone", "Folder", "Pipe", "Dangling", "Device"};
    fs::create_directory(File("Folder"));
    ASSERT_EQ(mkfifo(File("Pipe").c_str(), 0666), 0);
    fs::create_symlink(File("Nowhere"), File("Dangling"));
    fs::create_symlink("/dev/zero", File("Device"));
    SaveFilesData list;
    // Puts 200'000 names without files ahead of the real ones, which must still be found. Mill
    // comes before Harbour, the reverse of how they were saved, to show that the list sets the
    // order.
    for (int i = 0; i < 200'000; ++i) list.filesNamesList.push_back(fmt::format("Gone {}", i));
    list.filesNamesList.insert(list.filesNamesList.end(), std::begin(withoutFile), std::end(withoutFile));
    list.filesNamesList.insert(list.filesNamesList.end(), {"Mill", "Harbour"});
    Plant(ListFile(), SaveFormat::Write(list));
    EXPECT_THAT(Listed(), ElementsAre("Mill", "Harbour"));

    const Folder before = Contents();
    std::vector<std::string> refused;
    const Subscription refusal = SaveLoadSystem::OnLoadRefused_Event.Subscribe(
        [&](const std::string& name, const auto&...) { refused.push_back(name); });
    for (const char* name : withoutFile) {
        Play(std::string("load ") + name);
        EXPECT_EQ(SaveLoadSystem::Instance->saveFileName, "") << name;
        EXPECT_EQ(TilePlacementSystem::TileCount(), 0) << name;
    }
    EXPECT_THAT(refused, testing::ElementsAreArray(withoutFile));
    EXPECT_EQ(Contents(), before);
    // Comparing the contents would not tell a pipe from an empty regular file put in its place.
    EXPECT_TRUE(fs::is_fifo(File("Pipe")));
}

TEST_F(Mishaps, AFileTooLargeForAnyTownIsRefusedBeforeItIsRead) {
    Play("fill 4 0 4 4 0 4 \n save Harbour");
    // 3 GiB, or 3'221'225'472 bytes. Growing a file with resize_file fills it with zeros, which on
    // most file systems takes up hardly any of the disk.
    constexpr std::uintmax_t Huge = std::uintmax_t{3} << 30;
    for (const fs::path& file : {File("Huge"), ListFile()}) {
        Plant(file, "{");
        fs::resize_file(file, Huge);
    }
    std::vector<std::pair<std::string, SaveFiles::Refusal>> refused;
    const Subscription refusal = SaveLoadSystem::OnLoadRefused_Event.Subscribe(
        [&](const std::string& name, SaveFiles::Refusal why) { refused.emplace_back(name, why); });
    // A memory check would refuse them too, but only once they had been read.
    const auto refusesTheTownButListsBothUnopened = [&] {
        // Watches both files for being opened at all. The watch does not block, so that asking for
        // events when there are none returns at once.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const fs::path& file : {File("Huge"), ListFile()}) inotify_add_watch(watch, file.c_str(), IN_OPEN);
        refused.clear();
        Play("load Huge");
        // The list is too large to be read as well, so both names must come from the files in the
        // folder.
        const bool listed = Listed() == std::vector<std::string>{"Harbour", "Huge"};
        inotify_event opened{};
        // Only EAGAIN means that no event is waiting. Any other error, such as that of a watch
        // that could not be made, must not pass for an unopened file.
        const bool unopened = read(watch, &opened, sizeof opened) < 0 && errno == EAGAIN;
        close(watch);
        const std::vector<std::pair<std::string, SaveFiles::Refusal>> damaged = {{"Huge", SaveFiles::Refusal::Damaged}};
        return watch >= 0 && unopened && refused == damaged && listed;
    };
    EXPECT_TRUE(refusesTheTownButListsBothUnopened());
    EXPECT_EQ(fs::file_size(File("Huge")), Huge);
    EXPECT_EQ(fs::file_size(ListFile()), Huge);
    EXPECT_WITH_LITTLE_MEMORY(std::size_t{512} << 20, refusesTheTownButListsBothUnopened());
}

TEST_F(Mishaps, ATownThatDoesNotFitInMemoryIsRefused) {
    std::string heavy = R"({"largeGridDataList": [)";
    constexpr std::size_t Blocks = 800'000;
    // Each entry takes 50 bytes, so the text comes to about 40 MB. The entries are all the same
    // block, which does not matter for reading them.
    for (std::size_t i = 0; i < Blocks; ++i) heavy += R"({"coords":{"x":1,"y":0,"z":1},"blockDataIndex":0},)";
    // The comma after the last entry becomes the bracket that closes the list.
    heavy.back() = ']';
    Plant(File("Heavy"), heavy + "}");
    // Room to read the text, but not for all that it holds.
    EXPECT_WITH_LITTLE_MEMORY(heavy.size() + (16 << 20), [] {
        SaveFiles::Refusal refusal{};
        return !SaveFiles::Load("Heavy", refusal) && refusal == SaveFiles::Refusal::OutOfMemory;
    }());
    // The game reads it with the memory reserve held, gives it up at the menu, and says why there.
    EXPECT_WITH_LITTLE_MEMORY(heavy.size() + (16 << 20), [this] {
        // The load goes through the game itself here, and the result is read off the screen: scene
        // 0, no errors, and an active label with exactly this text.
        Play("load Heavy");
        const auto labels = Scene::Root().GetAllInChildren<Label>();
        return Scene::Index() == 0 && player.Errors().empty() && std::ranges::any_of(labels, [](const Label* label) {
                   return label->Owner().IsActive() &&
                          label->text.Resolve() ==
                              "There is not enough memory to open \"Heavy\". Its file has been left exactly as it was.";
               });
    }());
    // The same file is read whole when there is no limit, so the refusals above come from the
    // memory and not from the file.
    EXPECT_EQ(SaveFiles::Load("Heavy").value().file.largeGridDataList.size(), Blocks) << "with memory enough";
}

TEST_F(Mishaps, AFileOfAnyShapeIsReadInLittleMoreMemoryThanItsRecordsTake) {
    // Both shapes pack a million values into a single record or entry, so memory cannot be kept
    // low just by dealing with one record at a time.
    std::string slots, empties;
    for (int i = 0; i < 1'000'000; ++i) {
        slots += R"({"x":5,"y":1,"z":5},)";
        empties += "{},";
    }
    slots.pop_back();
    empties.pop_back();
    const std::pair<const char*, std::string> shapes[] = {
        {"a prop on a million slots",
         R"({"placeablePropDataList":[{"position":{"x":16,"y":4,"z":16},"yPositionOffset":0,"yRotation":0,)"
         R"("index":0,"occupiedSlotsList":[)" +
             slots + "]}]}"},
        {"a million empty objects in one entry", R"({"smallGridDataList":[[)" + empties + "]]}"},
    };
    for (const auto& [what, text] : shapes) {
        SCOPED_TRACE(what);
        Plant(File("Odd"), text);
        EXPECT_WITH_LITTLE_MEMORY(text.size() + (48 << 20), SaveFiles::Load("Odd").has_value());
    }
    // The file still holds the second shape, the last one written by the loop.
    EXPECT_EQ(SaveFiles::Load("Odd").value().leftOut, 1u + 5) << "its one entry, and the five lists that it lacks";
}

/// Runs `work` as process 1 of a PID namespace of its own, as a sandboxed game runs, once the pipe `start` is closed.
/// The exit status is `work`'s, or `NoNamespace` when none could be made.
constexpr int NoNamespace = 77;
// Forks twice because unshare moves only later children into the new namespace, not the caller.
// The outer child waits there and passes the status on, with 128 for a death by signal. Only the
// calling process returns; the children leave through _exit and so do not run the rest of the
// test.
pid_t StartAsProcessOne(const int (&start)[2], const std::function<int()>& work) {
    const pid_t outer = fork();
    if (outer != 0) return outer;
    // Without this the child's own copy of the writing end would keep the pipe open, and the read
    // below would not come to an end.
    close(start[1]);
    if (unshare(CLONE_NEWPID) != 0) _exit(NoNamespace);
    const pid_t inner = fork();
    if (inner == 0) {
        // Nothing is ever written to the pipe: the read returns 0 once all writing ends are
        // closed, which lets the waiting processes go at about the same moment. A read broken off
        // by a signal is tried again.
        char go = 0;
        while (read(start[0], &go, 1) < 0 && errno == EINTR) continue;
        _exit(getpid() == 1 ? work() : NoNamespace);
    }
    int status = 0;
    waitpid(inner, &status, 0);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128);
}

TEST(TwoGames, SavingIntoOneFolderFromPidNamespacesOfTheirOwnKeepEveryTown) {
    const TemporaryFolder home;
    Files::SetDataFolder(home.path);
    // The number of failed saves becomes the exit status, so it must stay clear of NoNamespace: at
    // most 30, against 77.
    constexpr int Towns = 30;
    const auto name = [](int game, int town) { return fmt::format("Game {} town {}", game, town); };
    // The game and the town are written into the coordinates, so each file has text of its own and
    // a mix-up between the two games would show.
    const auto townOf = [](int game, int town) {
        SaveDataSerializable file;
        file.largeGridDataList.push_back({{game, 0, town}, 0});
        return file;
    };
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> games;
    for (int game = 0; game < 2; ++game)
        games.push_back(StartAsProcessOne(start, [&, game] {
            int failed = 0;
            for (int town = 0; town < Towns; ++town) failed += !!SaveFiles::Save(name(game, town), townOf(game, town));
            return failed;
        }));
    // Starts both games, which have been waiting for the last writing end to close.
    close(start[1]);
    close(start[0]);
    std::vector<int> failures;
    for (const pid_t game : games) {
        int status = 0;
        waitpid(game, &status, 0);
        failures.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    if (std::ranges::count(failures, NoNamespace)) GTEST_SKIP() << "no PID namespace can be made here";
    EXPECT_THAT(failures, ElementsAre(0, 0)) << "saves that were not done";

    std::set<std::string> expected;
    for (int game = 0; game < 2; ++game)
        for (int town = 0; town < Towns; ++town) {
            expected.insert(name(game, town));
            EXPECT_EQ(Files::Read(home.path / (name(game, town) + ".json")), SaveFormat::Write(townOf(game, town)))
                << name(game, town);
        }
    const auto list = SaveFormat::ReadList(Files::Read(home.path / "hamletry_save_files_record.json").value_or(""));
    ASSERT_TRUE(list) << "the list holds a list";
    // Only asks that the file hold no foreign names. Two games writing it in turn may drop each
    // other's entries; the full set is asked of SaveFiles::List below, which also finds towns by
    // their files.
    EXPECT_TRUE(
        std::ranges::includes(expected, std::set(list->file.filesNamesList.begin(), list->file.filesNamesList.end())));
    const auto listed = SaveFiles::List().filesNamesList;
    EXPECT_EQ(std::set(listed.begin(), listed.end()), expected);
    // 60 towns and the list make 61 entries.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path), {}), 2 * Towns + 1) << "no draft is left";
}

/// Makes every `flock` of this process fail with ENOLCK from now on, as on a file system without locks. False where no
/// filter can be set.
bool LoseLocks() {
    // Loads the number of the system call. If it is flock, the next instruction returns ENOLCK;
    // otherwise the jump skips that one and allows the call.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // Without privileges a filter is accepted only after no_new_privs has been set. Neither can be
    // taken back, so this belongs in a forked child.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        return false;
    const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    // Tries the filter out with a shared lock, which would normally be granted. The error is read
    // before close, which might change it.
    const bool lost = flock(file, LOCK_SH) != 0 && errno == ENOLCK;
    close(file);
    return lost;
}

TEST(TwoGames, AGameWithoutLocksSavesWhileAnotherInANamespaceOfItsOwnClearsDrafts) {
    const TemporaryFolder home;
    Files::SetDataFolder(home.path);
    const fs::path done = home.path / "done";
    // As above, the count of failures must not be mistaken for another status: at most 40, against
    // 77 and 78.
    constexpr int Towns = 40, NoFilter = 78;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    // The other game sees no program of this namespace running, so it has only the lock and the age to go by.
    const pid_t cleaner = StartAsProcessOne(start, [&] {
        // Ends when the other process has put down its file "done". The bound on the rounds ends
        // it as well when that file never comes, as when the saver leaves early for want of a
        // filter.
        for (int round = 0; round < 200'000 && !fs::exists(done); ++round) Files::RemoveDrafts(home.path);
        return 0;
    });
    const pid_t saver = fork();
    if (saver == 0) {
        close(start[1]);
        char go = 0;
        while (read(start[0], &go, 1) < 0 && errno == EINTR) continue;
        if (!LoseLocks()) _exit(NoFilter);
        int failed = 0;
        for (int town = 0; town < Towns; ++town) {
            SaveDataSerializable file;
            file.largeGridDataList.push_back({{town, 0, 0}, 0});
            failed += !!SaveFiles::Save(fmt::format("Town {}", town), file);
        }
        // Creates the empty file that stops the clearing, after the last save, so that the
        // clearing goes on for as long as towns are being written.
        std::ofstream{done};
        _exit(failed);
    }
    close(start[1]);
    close(start[0]);
    int saved = 0, cleaned = 0;
    waitpid(saver, &saved, 0);
    waitpid(cleaner, &cleaned, 0);
    ASSERT_TRUE(WIFEXITED(saved) && WIFEXITED(cleaned));
    if (WEXITSTATUS(cleaned) == NoNamespace) GTEST_SKIP() << "no PID namespace can be made here";
    if (WEXITSTATUS(saved) == NoFilter) GTEST_SKIP() << "no system call can be made to fail here";
    EXPECT_EQ(WEXITSTATUS(saved), 0) << "saves that failed";
    // Counts the towns that can be found afterwards, since a save might report success and still
    // have lost its file. The file "done" is not a town and does not count.
    EXPECT_EQ(SaveFiles::List().filesNamesList.size(), std::size_t{Towns});
}

}  // namespace
}  // namespace hamletry

/*
 * Plays through the menus with simulated devices and checks the widgets, the words on screen, the
 * tiles in the town and the files in the data folder. Fixtures prepare saved towns with played
 * commands; the tests then press widgets by their words, or at a position where several rows share
 * the same words. Many cases spoil a file, its permissions or the list of towns first, and then
 * expect a notice that says what went wrong. Rows of the load list are found by walking the
 * arranged canvas, so just those that are built can be seen.
 */
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/files/files.h"
#include "engine/input/input_feed.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "interface/menus/gameplay_menu.h"
#include "interface/menus/load_game_button.h"
#include "persistence/save_format.h"
#include "persistence/save_load_system.h"
#include "support/menu_test.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

/// "Folder", "Pipe" and "Dangling": names of the folder that hold no regular file.
void PlantNamesWithoutATown(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder / "Folder.json");
    // Opening a pipe for reading can block until something writes to it, so a loader has to tell
    // it from a regular file before opening it. A failed assertion leaves just this helper, which
    // is why callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(mkfifo((folder / "Pipe.json").c_str(), 0666), 0);
    std::filesystem::create_symlink(folder / "Nowhere.json", folder / "Dangling.json");
}

// The words by which the name field is found. Finding them also tells that the pause menu is open.
constexpr std::string_view NameField = "Name your town to save it";

// Runs the same journey once for each device, with the hands set up for the device given as the
// parameter.
class FirstVisit : public MenuTest, public testing::WithParamInterface<Hands::Device> {
protected:
    FirstVisit() {
        hands.emplace(player, GetParam());
        if (GetParam() == Hands::Device::Touch) Play("device mobile");
    }

    // Both ways leave "Ёлки" in the field: a wrong second "к" is typed, taken back and replaced by
    // "и". Touch and gamepad use the keyboard on screen, where "абв" switches to Cyrillic letters
    // and "Capitals" is pressed again after the first letter.
    void TypeName() {
        Press({NameField});
        if (GetParam() != Hands::Device::Mouse)
            return Press({"абв", "Capitals", "Ё", "Capitals", "л", "к", "к", "Backspace", "и", "Done"});
        EXPECT_FALSE(FindWidget("Done")) << "someone with a mouse has real keys";
        InputFeed::Type("Ёлкк");
        hands->Tap(Key::Backspace);
        InputFeed::Type("и");
        player.Step(2);
    }
};

TEST_P(FirstVisit, BuildsSavesLoadsAndDeletesATownWithOneDevice) {
    Play("menu");
    // Nothing has been saved yet, so the main menu offers no loading.
    EXPECT_FALSE(FindWidget("Load a town"));
    Press({"New town"});
    hands->ClickTheTown();
    ASSERT_EQ(TilePlacementSystem::TileCount(), 1);
    hands->RemoveFromTheTown();
    ASSERT_EQ(TilePlacementSystem::TileCount(), 0);
    hands->ClickTheTown();
    Press({"large2"});
    hands->ClickTheTown();
    ASSERT_EQ(TilePlacementSystem::TileCount(), 2);

    Press({"Menu"});
    // Saving is not offered until the field holds a name.
    EXPECT_FALSE(FindWidget("Save"));
    TypeName();
    Press({"Save"});
    EXPECT_TRUE(Shows("Your town is saved"));
    Press({"Keep building"});
    EXPECT_EQ(TilePlacementSystem::TileCount(), 2) << "no press reached the town";

    // After a restart the town has to come from its file.
    Restart();
    Press({"Load a town"});
    EXPECT_TRUE(Shows("Ёлки"));
    Press({"Town"});
    // A loaded town is not complete at once, so the tiles are counted after a wait.
    player.Wait(5);
    EXPECT_EQ(TilePlacementSystem::TileCount(), 2);

    Press({"Menu"});
    EXPECT_TRUE(Shows("Ёлки"));
    Press({"Main menu", "Leave", "New town"});
    EXPECT_EQ(TilePlacementSystem::TileCount(), 0);

    // The first "Delete" merely asks, and "Cancel" must leave the file alone. Further down, the
    // second "Delete" of the pair is the answer that removes it.
    Press({"Menu", "Main menu", "Leave", "Load a town", "Delete", "Cancel"});
    EXPECT_TRUE(SaveFiles::Exists("Ёлки"));
    EXPECT_FALSE(Shows("No saved towns are left"));
    Press({"Delete", "Delete"});
    EXPECT_TRUE(Shows("No saved towns are left"));
    EXPECT_FALSE(SaveFiles::Exists("Ёлки"));
    EXPECT_FALSE(FindWidget("Town"));
    Press({"Back"});
    EXPECT_FALSE(FindWidget("Load a town"));
    Press({"Credits", "Back", "Exit"});
    // Reads the flag and clears it in one step, so that the request to quit does not carry over
    // into the next test.
    EXPECT_TRUE(std::exchange(Engine::quitRequested, false));
}

// The enumerators' values index this array, so its order must match theirs. Names of test
// parameters must be unique and may not contain spaces.
std::string DeviceName(const testing::TestParamInfo<Hands::Device>& info) {
    return std::array{"Mouse", "Gamepad", "Touch"}[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstVisit,
                         testing::Values(Hands::Device::Mouse, Hands::Device::Gamepad, Hands::Device::Touch),
                         DeviceName);

// Starts each test in a town of one tile that is already saved as "Town".
class PauseMenu : public MenuTest {
protected:
    PauseMenu() { Play("new\nfill 16 0 16 16 0 16\nsave Town"); }

    // Opens the menu just when it is closed, so it can be called repeatedly. The name is set
    // directly in the field, without any typing.
    void SaveAs(const std::string& name) {
        if (!FindWidget(NameField)) Press({"Menu"});
        GameplayMenu::Instance->saveFileName_InputField->SetValue(name);
        Press({"Save"});
    }
    // Empty when the file cannot be read, so the result serves both to compare contents and to
    // test for existence.
    static std::optional<std::string> FileOf(const std::string& name) {
        return Files::Read(Files::DataFolder() / (name + ".json"));
    }
};

TEST_F(PauseMenu, AsksBeforeReplacingExactlyWhenThatTownExists) {
    // "Town2" and "Tow" differ from the existing name by one letter more and one less, so a
    // comparison by prefix would ask wrongly. "Town" comes last because its question stays open.
    for (const auto& [name, asks] : {std::pair{"Town2", false}, {"Tow", false}, {"Town", true}}) {
        SaveAs(name);
        EXPECT_EQ(FindWidget("Replace") != nullptr, asks) << name;
        EXPECT_EQ(Shows("Your town is saved"), !asks) << name;
    }
}

TEST_F(PauseMenu, ForgetsItsQuestionsWhenItCloses) {
    const auto before = FileOf("Town");
    // The second tile makes the town differ from the file of "Town". Otherwise replacing that file
    // would write the same contents, and the last check could not tell that it happened.
    Play("fill 17 0 16 17 0 16\nsave Other");
    SaveAs("Town");
    // The first Escape closes the menu together with its question and the palette is back; the
    // second opens the menu again, where the question must be gone.
    hands->Tap(Key::Escape);
    EXPECT_TRUE(FindWidget("stone"));
    hands->Tap(Key::Escape);
    EXPECT_FALSE(FindWidget("stone"));
    EXPECT_FALSE(FindWidget("Replace"));
    EXPECT_EQ(FileOf("Town"), before);

    SaveAs("Town");
    Press({"Replace"});
    EXPECT_NE(FileOf("Town"), before);
}

TEST_F(PauseMenu, SaysWhyASaveFailed) {
    // A folder in the place of the file makes the write itself fail, although the name is
    // acceptable.
    std::filesystem::create_directory(Files::DataFolder() / "Blocked.json");
    for (const auto& [name, reason] : {std::pair<std::string, const char*>{"../Town", "cannot have this name"},
                                       {std::string(300, 'n'), "too long"},
                                       {"Blocked", "could not be written"}}) {
        SaveAs(name);
        // A name that is already taken on disk may raise the question first; the reason for the
        // failure appears after the answer.
        if (FindWidget("Replace")) Press({"Replace"});
        EXPECT_TRUE(Shows(reason)) << reason;
        EXPECT_FALSE(Shows("Your town is saved")) << reason;
    }
}

TEST_F(PauseMenu, TrimsTheNameAndRefusesOneWithNothingVisible) {
    Press({"Menu", NameField});
    // Four presses remove "Town", the name the field already holds.
    for (int letter = 0; letter < 4; ++letter) hands->Tap(Key::Backspace);
    // A no-break space and a line separator surround the name, along with plain spaces. All of
    // them must go, in the field as well as in the name of the file.
    InputFeed::Type("\u00A0 Harbour \u2028");
    player.Step(2);
    Press({"Save"});
    EXPECT_TRUE(Shows("Your town is saved"));
    EXPECT_EQ(GameplayMenu::Instance->saveFileName_InputField->Value(), "Harbour");
    EXPECT_TRUE(FileOf("Harbour"));
    // Several of these, such as the zero width space and the word joiner, are not white space by
    // Unicode's definition, so a plain test for spaces would let them through as names.
    for (const char* blank : {"   ", "\u00A0", "\u200B", "\uFEFF", "\u2028", "\u3000\u180E\u2060"}) {
        SaveAs(blank);
        EXPECT_TRUE(Shows("Not saved: your town needs a name.")) << blank;
        EXPECT_FALSE(Shows("Your town is saved")) << blank;
    }
    EXPECT_THAT(SaveLoadSystem::LoadFilesData().filesNamesList, testing::ElementsAre("Town", "Harbour"));
    const auto towns = std::ranges::count_if(std::filesystem::directory_iterator(Files::DataFolder()),
                                             [](const auto& entry) { return entry.path().extension() == ".json"; });
    EXPECT_EQ(towns, 3) << "two and the list";
}

TEST_F(PauseMenu, SaysWhatIsWrongWithATypedName) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"   ", "Not saved: your town needs a name."},
        {" \t \t", "Not saved: your town needs a name."},
        {"Old/Town", "Not saved: a town cannot have this name. Try one without slashes or colons."},
        {"Harbour", "Your town is saved"},
    };
    for (const auto& [name, answer] : cases) {
        if (!FindWidget(NameField)) Press({"Menu"});
        Press({NameField});
        // Eight presses are enough for the longest name left by an earlier case, "Old/Town" with
        // its 8 characters. Further presses on an empty field do nothing.
        for (int letter = 0; letter < 8; ++letter) hands->Tap(Key::Backspace);
        InputFeed::Type(name);
        player.Step(2);
        Press({"Save"});
        EXPECT_TRUE(Shows(answer)) << name;
        // Also catches a refusal from an earlier case that still stands beside the answer to a
        // successful save.
        EXPECT_EQ(Shows("Not saved"), answer.starts_with("Not saved")) << name;
    }
    EXPECT_THAT(SaveLoadSystem::LoadFilesData().filesNamesList, testing::ElementsAre("Town", "Harbour"));
}

TEST_F(PauseMenu, ATownThatCannotBeDeletedStaysListedAndSaysSo) {
    namespace fs = std::filesystem;
    Play("menu");
    Press({"Load a town", "Delete"});
    // Removing a file needs write permission on its folder, not on the file, so the folder is the
    // one that gets locked.
    fs::permissions(Files::DataFolder(), fs::perms{0555});
    // No folder is locked against the superuser.
    constexpr uid_t Nobody = 65534;
    // Just the effective user changes, so the process can return to the superuser afterwards. When
    // the tests run as an ordinary user, nothing is switched.
    const bool wasSuperuser = geteuid() == 0 && seteuid(Nobody) == 0;
    Press({"Delete"});
    // The rights must be back before the folder is unlocked, since the other user does not own it.
    ASSERT_TRUE(!wasSuperuser || seteuid(0) == 0);
    fs::permissions(Files::DataFolder(), fs::perms::owner_all);
    EXPECT_TRUE(Shows("\"Town\" could not be deleted"));
    Press({"Delete", "Delete"});
    EXPECT_FALSE(Shows("could not be deleted"));
}

TEST_F(PauseMenu, StaysShutWhileATownLoads) {
    player.BeginLoading("Town");
    // Long enough for loading to be under way and too short for it to finish, so the Escape falls
    // in between.
    player.Wait(0.5f);
    ASSERT_TRUE(Shows("Building your town"));
    hands->Tap(Key::Escape);
    player.Wait(5);
    EXPECT_FALSE(FindWidget("Keep building"));
    EXPECT_FALSE(Shows("Building your town"));
}

TEST_F(PauseMenu, TakesOneEscapeForEachStep) {
    // The text breaks off inside the first piece, so it cannot be parsed. A false result from
    // Files::Write means that the write succeeded.
    ASSERT_FALSE(Files::Write(Files::DataFolder() / "Town.json", "{\"largeGridDataList\": [{"));
    Play("load Town\nwait 0.5");
    ASSERT_TRUE(Shows("is damaged"));
    // Expected after each Escape, as notice and menu: the first dismisses the notice and opens
    // nothing, the second opens the menu, the third closes it.
    const std::pair<bool, bool> steps[] = {{false, false}, {false, true}, {false, false}};
    for (const auto& [notice, menu] : steps) {
        hands->Tap(Key::Escape);
        player.Wait(0.5f);
        EXPECT_EQ(Shows("is damaged"), notice);
        EXPECT_EQ(FindWidget("Keep building") != nullptr, menu);
    }
}

TEST_F(PauseMenu, ADamagedTownIsRefusedInWords) {
    ASSERT_FALSE(Files::Write(Files::DataFolder() / "Town.json", "{\"largeGridDataList\": [{"));
    Play("load Town\nwait 0.5");
    EXPECT_TRUE(Shows("The file of \"Town\" is damaged"));
    Press({"Menu"});
    EXPECT_FALSE(Shows("is damaged")) << "it would lie over the menu";
    // Closing the menu brings the notice back, which is why its "Start a new town" can be pressed
    // next.
    Press({"Keep building", "Start a new town", "Menu"});
    // The new town must not inherit the name of the damaged one. The search is for the capitalised
    // word, so "town" in other texts does not match.
    EXPECT_FALSE(Shows("Town"));
}

TEST_F(PauseMenu, ATownGivenUpForWantOfMemoryIsToldOfInTheMainMenusPlace) {
    Play("load Town\nwait 0.5");
    // Raises the refusal by hand, as real memory exhaustion cannot be arranged in a test.
    SaveLoadSystem::OnLoadRefused_Event.Raise("Town", SaveFiles::Refusal::OutOfMemory);
    Play("wait 0.5");
    EXPECT_TRUE(Shows("There is not enough memory to open \"Town\"."));
    EXPECT_FALSE(Shows("New town")) << "the notice would lie over the buttons";
    Press({"Back"});
    EXPECT_FALSE(Shows("not enough memory"));
    EXPECT_TRUE(Shows("New town"));
}

TEST_F(PauseMenu, SaysWhyATownCannotBeOpened) {
    namespace fs = std::filesystem;
    const fs::path folder = Files::DataFolder();
    ASSERT_NO_FATAL_FAILURE(PlantNamesWithoutATown(folder));
    fs::copy_file(folder / "Town.json", folder / "Locked.json");
    fs::permissions(folder / "Locked.json", fs::perms::none);
    // The other user must be able to enter the folder, or "Locked" would fail because of the
    // folder and not because of its own permissions.
    fs::permissions(folder, fs::perms{0755});
    const std::pair<const char*, const char*> cases[] = {
        {"Gone", "The file of \"Gone\" is missing."},
        {"Folder", "The file of \"Folder\" is missing."},
        {"Pipe", "The file of \"Pipe\" is missing."},
        {"Dangling", "The file of \"Dangling\" is missing."},
        {"Locked", "The file of \"Locked\" cannot be read. It has been left exactly as it was."},
    };
    for (const auto& [town, words] : cases) {
        // No file is locked against the superuser.
        constexpr uid_t Nobody = 65534;
        const bool wasSuperuser = geteuid() == 0 && seteuid(Nobody) == 0;
        Play(fmt::format("load {}\nwait 0.5", town));
        ASSERT_TRUE(!wasSuperuser || seteuid(0) == 0);
        EXPECT_TRUE(Shows("This town cannot be opened")) << town;
        EXPECT_TRUE(Shows(words)) << town;
        EXPECT_EQ(TilePlacementSystem::TileCount(), 0) << town;
        // Dismisses the notice, so that the next town is judged by its own words.
        Press({"Start a new town"});
    }
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(PauseMenu, SaysHowManyPiecesOfATownWereLeftOut) {
    const std::string file = FileOf("Town").value();
    // Two bad pieces of different kinds: the first has text where x should be a number and cannot
    // be read, the second reads well but its x of 99 cannot be placed.
    const std::string spoiled = R"({"coords": {"x": "16", "y": 0, "z": 16}, "blockDataIndex": 0}, )"
                                R"({"coords": {"x": 99, "y": 0, "z": 16}, "blockDataIndex": 0}, )";
    std::string patchy = file;
    // Goes in before the first brace after the list's name, so both bad pieces precede the good
    // one and reading has to carry on past them.
    patchy.insert(patchy.find('{', patchy.find("largeGridDataList")), spoiled);
    ASSERT_FALSE(Files::Write(Files::DataFolder() / "Town.json", patchy));
    Play("load Town\nwait 0.5");
    EXPECT_EQ(TilePlacementSystem::TileCount(), 1);
    EXPECT_TRUE(Shows("Some pieces of \"Town\" could not be read or placed"));
    EXPECT_TRUE(Shows("Its file stays as it was until you save the town."));
    EXPECT_TRUE(Shows("Pieces left out: 2"));
    Press({"Keep building"});
    EXPECT_FALSE(Shows("left out"));
    // Loading leaves the file alone, bad pieces included; it takes a confirmed save to drop them,
    // and that restores the original text exactly.
    EXPECT_EQ(FileOf("Town"), patchy);
    SaveAs("Town");
    Press({"Replace"});
    EXPECT_EQ(FileOf("Town"), file);
}

// Starts in the main menu with three empty towns saved, which gives three rows in the load list.
class TownList : public MenuTest {
protected:
    TownList() { Play("new\nsave Harbour\nsave Mill\nsave Quay\nmenu"); }

    /// Where each town's buttons and the back button are.
    static std::vector<Rect> Rows() {
        std::vector<Rect> rows;
        for (const auto& [rect, graphic, opacity] : Canvas::ArrangeAll())
            if (rect->Owner().Get<LoadGameButton>()) rows.push_back(rect->ScreenRect());
        // The back button comes last, so three towns give four places, and a test can see whether
        // it shifts along with the rows.
        rows.push_back(Widget("Back").Get<UIRect>()->ScreenRect());
        return rows;
    }
};

TEST_F(TownList, KeepsTheOtherTownsInPlaceWhenOneIsDeleted) {
    Press({"Load a town"});
    const std::vector<Rect> before = Rows();
    ASSERT_EQ(before.size(), 4);
    const float pitch = before[0].position.y - before[1].position.y;
    // Every row has a "Delete", so the first row's is pressed by position: 20 pixels in from the
    // right edge, at half the height.
    hands->PressAt(before[0].position + before[0].size - Vec2(20, before[0].size.y / 2));
    Press({"Delete"});
    ASSERT_FALSE(SaveFiles::Exists("Harbour"));
    // The remaining rows keep the places they had, leaving a gap at the top until the list is
    // opened again.
    EXPECT_THAT(Rows(), testing::ElementsAre(before[1], before[2], before[3]));

    Press({"Back", "Load a town"});
    const std::vector<Rect> after = Rows();
    ASSERT_EQ(after.size(), 3);
    EXPECT_FLOAT_EQ(after[0].position.y - after[1].position.y, pitch) << "the list closes up when it is opened again";
}

TEST_F(TownList, OffersOnlyTownsWithAFileAndSaysSoOfOneThatHasGone) {
    namespace fs = std::filesystem;
    const fs::path folder = Files::DataFolder();
    ASSERT_NO_FATAL_FAILURE(PlantNamesWithoutATown(folder));
    SaveFilesData list;
    // Three real towns are mixed with a name that has no file and the three that are not regular
    // files.
    list.filesNamesList = {"Gone", "Folder", "Harbour", "Pipe", "Mill", "Dangling", "Quay"};
    ASSERT_FALSE(Files::Write(folder / "hamletry_save_files_record.json", SaveFormat::Write(list)));
    Play("menu");
    Press({"Load a town"});
    // A map sorts by name, so the comparison below does not depend on the order of the rows.
    std::map<std::string, Ref<Button>> shown;
    for (const auto& [rect, graphic, opacity] : Canvas::ArrangeAll())
        if (const auto* entry = rect->Owner().Get<LoadGameButton>())
            shown.emplace(entry->buttonText->text.Source(), entry->buttonComponent);
    EXPECT_THAT(shown, testing::ElementsAre(testing::Key("Harbour"), testing::Key("Mill"), testing::Key("Quay")));

    // The file goes after the list was built, so the row is still there to press and the load
    // itself has to notice.
    fs::remove(folder / "Mill.json");
    ASSERT_TRUE(shown.contains("Mill"));
    hands->PressAt(shown.at("Mill")->Owner().Get<UIRect>()->ScreenRect().Center());
    player.Wait(1);
    EXPECT_TRUE(Shows("The file of \"Mill\" is missing."));
    EXPECT_EQ(TilePlacementSystem::TileCount(), 0);
}

TEST_F(TownList, StartsEveryNameWhereTheOthersStart) {
    Play("new\nsave A very long name for a little town by the sea, with its harbour\nmenu");
    Press({"Load a town"});
    std::vector<float> starts;
    bool shrunk = false;
    for (const auto& [rect, graphic, opacity] : Canvas::ArrangeAll()) {
        const auto* name = dynamic_cast<const Label*>(graphic);
        if (!name || !rect->Owner().GetInParent<LoadGameButton>() || rect->Owner().name != "Words") continue;
        shrunk |= name->FittingShare(rect->Size().x) < 1;
        DrawList list;
        // Paints the label into a list of its own and takes the leftmost point, which measures
        // where the letters start and not where their box does.
        name->Paint(list, *rect, 1);
        starts.push_back(
            std::ranges::min(list.Points(), {}, [](const auto& point) { return point.position.x; }).position.x);
    }
    // Three towns from the fixture and the long one.
    ASSERT_EQ(starts.size(), 4);
    EXPECT_TRUE(shrunk) << "the long name had to shrink";
    for (const float start : starts) EXPECT_NEAR(start, starts.front(), 1);
}

/// Far more towns than the screen holds; only the last one has anything in it.
class LongTownList : public MenuTest {
protected:
    static constexpr int Others = 3000;

    LongTownList() {
        Play("new\nfill 16 0 16 16 0 16\nsave Last");
        SaveFilesData list;
        // Four digits with leading zeros, from "Town 0000" to "Town 2999", keep all these names
        // equally long.
        for (int i = 0; i < Others; ++i) list.filesNamesList.push_back(fmt::format("Town {:04}", i));
        for (const std::string& town : list.filesNamesList)
            std::ofstream(Files::DataFolder() / (town + ".json")) << "{}\n";
        // Added after the loop above, which would otherwise overwrite the saved town with an empty
        // object.
        list.filesNamesList.push_back("Last");
        const auto listFile = Files::DataFolder() / fmt::format("{}.json", SaveFiles::SaveFilesRecordFileName);
        // Fatal assertions return from the function they are in and cannot be used in a
        // constructor, so this is an EXPECT.
        EXPECT_FALSE(Files::Write(listFile, SaveFormat::Write(list)));
        Play("menu");
    }

    /// The row that shows a town, when it is built.
    static const Object* RowOf(std::string_view town) {
        for (const auto& [rect, graphic, opacity] : Canvas::ArrangeAll()) {
            const auto* entry = rect->Owner().Get<LoadGameButton>();
            // Rows far out of view are not built and give null here, so tests check the result
            // before they use it.
            if (entry && entry->buttonText->text.Source() == town) return &rect->Owner();
        }
        return nullptr;
    }
    static std::size_t BuiltRows() { return std::ranges::count_if(Canvas::ArrangeAll(), IsRow); }
    static bool IsRow(const Layout::Element& element) { return element.rect->Owner().Get<LoadGameButton>(); }
    static Rect Place(const Object& row) { return row.Get<UIRect>()->ScreenRect(); }
    // A row can be built and still lie outside the visible part, so its centre is compared with
    // the clip.
    static bool InView(const Object& row) { return row.Get<UIRect>()->ScreenClip().Contains(Place(row).Center()); }

    void ScrollToTheEnd() {
        const std::vector<Layout::Element> elements = Canvas::ArrangeAll();
        const auto row = std::ranges::find_if(elements, IsRow);
        ASSERT_NE(row, elements.end());
        // The pointer has to be over the list for the wheel to scroll it, and any built row knows
        // the visible area.
        InputFeed::MoveMouseTo(row->rect->ScreenClip().Center());
        // Five notches for each town, 15000 in all, are far more than the list needs, so it must
        // stop at its end.
        InputFeed::TurnWheel(-5 * Others);
        player.Step(3);
    }
    // The row must be built already, so the list has to be scrolled to it first.
    void PressInRow(std::string_view town, std::string_view widget) {
        hands->PressAt(RowOf(town)->Find(widget)->Get<UIRect>()->ScreenRect().Center());
        player.Wait(1.1f);
    }
};

TEST_F(LongTownList, ScrollsToItsLastTownAndLoadsAndDeletesIt) {
    Press({"Load a town"});
    ASSERT_TRUE(RowOf("Town 0000"));
    EXPECT_LT(BuiltRows(), 100) << "the rows far out of view are not built";
    const float pitch = Place(*RowOf("Town 0000")).position.y - Place(*RowOf("Town 0001")).position.y;
    ScrollToTheEnd();
    ASSERT_TRUE(RowOf("Last"));
    EXPECT_TRUE(InView(*RowOf("Last")));
    EXPECT_FALSE(RowOf("Town 0000"));
    // The last two rows lie as far apart as the first two, though the thousands between were
    // skipped.
    EXPECT_NEAR(Place(*RowOf("Town 2999")).position.y - Place(*RowOf("Last")).position.y, pitch, 0.01f);
    PressInRow("Last", "Town");
    player.Wait(5);
    // The other files hold no tiles, so a count of one proves that the right town was loaded.
    EXPECT_EQ(TilePlacementSystem::TileCount(), 1);

    Press({"Menu", "Main menu", "Leave", "Load a town"});
    ScrollToTheEnd();
    const Rect before = Place(*RowOf("Town 2999"));
    PressInRow("Last", "Delete");
    Press({"Delete"});
    EXPECT_FALSE(SaveFiles::Exists("Last"));
    EXPECT_FALSE(RowOf("Last"));
    ASSERT_TRUE(RowOf("Town 2999"));
    EXPECT_EQ(Place(*RowOf("Town 2999")), before) << "the deleted town leaves its place empty";

    Press({"Back", "Load a town"});
    ScrollToTheEnd();
    ASSERT_TRUE(RowOf("Town 2999"));
    EXPECT_TRUE(InView(*RowOf("Town 2999")));
    // y grows upwards, so a lower value means that the row moved down into the place of the
    // deleted one.
    EXPECT_LT(Place(*RowOf("Town 2999")).position.y, before.position.y) << "the list closed up";
}

TEST_F(LongTownList, TheFocusStepsOnPastTheRowsThatWereBuiltFirst) {
    hands.emplace(player, Hands::Device::Gamepad);
    Press({"Load a town"});
    const auto focusedTown = [] {
        const Object* focused = EventSystem::Current()->Selected();
        const auto* entry = focused ? focused->GetInParent<LoadGameButton>() : nullptr;
        return entry ? entry->buttonText->text.Source() : std::string();
    };
    // The focus may start on another widget; five presses at most must bring it into the rows.
    for (int steps = 0; steps < 5 && !focusedTown().starts_with("Town"); ++steps) hands->Tap(PadButton::Down);
    const std::string first = focusedTown();
    ASSERT_TRUE(first.starts_with("Town ")) << first;
    // More than the 100 rows that the list may build at first, so the focus has to reach rows that
    // did not exist when it set out.
    constexpr int Steps = 120;
    for (int step = 0; step < Steps; ++step) hands->Tap(PadButton::Down);
    // Skips the five characters of "Town " and adds the steps to the number: from "Town 0000" the
    // focus must reach "Town 0120".
    const std::string reached = fmt::format("Town {:04}", std::stoi(first.substr(5)) + Steps);
    EXPECT_EQ(focusedTown(), reached);
    ASSERT_TRUE(RowOf(reached));
    EXPECT_TRUE(InView(*RowOf(reached)));
    for (int step = 0; step < Steps; ++step) hands->Tap(PadButton::Up);
    EXPECT_EQ(focusedTown(), first);
}

}  // namespace
}  // namespace hamletry

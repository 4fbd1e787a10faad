/*
 * Walks through a table of screens and checks two things about each: that its texts fit in every
 * language and at several screen sizes, and that a gamepad can reach and leave it. The fixture
 * first writes a sound town and two spoilt ones, which the last rows of the table load. Open plays
 * a row and returns its path, which the tests use to say where a failure happened. A separate test
 * checks how messages quote a town's name.
 */
#include "engine/files/files.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "interface/widgets/ui_hint.h"
#include "support/menu_test.h"

namespace hamletry {
namespace {

// A script that opens a scene, and the widgets to press from there, in order.
struct Visit {
    const char* scene;
    std::vector<std::string_view> presses;
};

// "Wreck" and "Patchy" exist only because the Screens constructor writes them. The rows with
// "Save" store Harbour themselves, so that the name is taken and "Replace" is offered.
const Visit EveryScreen[] = {
    {"menu", {}},
    {"menu", {"Load a town"}},
    {"menu", {"Load a town", "Delete"}},
    {"menu", {"Settings"}},
    {"menu", {"Manual"}},
    {"menu", {"Manual", "Mouse"}},
    {"menu", {"Manual", "Gamepad"}},
    {"menu", {"Manual", "Touch"}},
    {"menu", {"Credits"}},
    {"new", {"Table colour", "Split view"}},
    {"new", {"Doors and windows"}},
    {"new", {"Paths and bridges"}},
    {"new", {"Props"}},
    {"new", {"Hide the buttons"}},
    {"new", {"Menu"}},
    {"new", {"Menu", "On-screen keyboard", "абв"}},
    {"new", {"Menu", "Main menu"}},
    {"new", {"Menu", "Settings"}},
    {"new", {"Menu", "Manual"}},
    {"new\nsave Harbour", {"Menu", "Save"}},
    {"new\nsave Harbour", {"Menu", "Save", "Replace"}},
    {"load Wreck", {}},
    {"load Patchy", {}},
};

class Screens : public MenuTest {
protected:
    Screens() {
        Play("new\nfill 16 0 16 16 0 16\nsave Harbour");
        const std::filesystem::path folder = Files::DataFolder();
        std::string town = Files::Read(folder / "Harbour.json").value();
        // Turns the first x of 16 from a number into a string. The file remains valid JSON with
        // one value of the wrong type, unlike Wreck, which breaks off after two characters. The
        // search relies on the exact spacing of the saved file; without a match, replace would
        // throw.
        const std::string_view number = R"("x": 16)";
        town.replace(town.find(number), number.size(), R"("x": "16")");
        EXPECT_FALSE(Files::Write(folder / "Patchy.json", town));
        EXPECT_FALSE(Files::Write(folder / "Wreck.json", "[{"));
    }

    // For the third row the result is "menu > Load a town > Delete".
    std::string Open(const Visit& visit) {
        Play(visit.scene);
        std::string path = visit.scene;
        for (const std::string_view widget : visit.presses) {
            Press({widget});
            path += fmt::format(" > {}", widget);
        }
        return path;
    }

    static void ExpectEverythingToFit() {
        for (const auto& [rect, graphic, opacity] : Canvas::ArrangeAll()) {
            const auto* label = dynamic_cast<const Label*>(graphic);
            if (!label) continue;
            const std::string words = label->text.Resolve();
            // Text meant for translation must have an entry in the language now selected. Other
            // text, such as a town's name, is exempt.
            EXPECT_TRUE(!label->text.IsTranslated() || Localization::Find(label->text.Source())) << words;
            EXPECT_GE(label->FittingShare(rect->Size().x), 0.85f) << words;
            // One unit of slack absorbs rounding. A label that does not wrap is measured against
            // 0, so its height always passes.
            EXPECT_GE(rect->Size().y + 1, label->wraps ? label->PreferredHeight(rect->Size().x) : 0) << words;
            // A label with a clip of its own sits in a scrolling list and may lie beyond the
            // screen. Any other must have both its first and its opposite corner on it.
            const bool scrolls = rect->ScreenClip() != Screen::Area();
            const Rect area = rect->ScreenRect();
            EXPECT_TRUE(scrolls ||
                        (Screen::Area().Contains(area.position) && Screen::Area().Contains(area.position + area.size)))
                << words;
        }
    }
};

TEST_F(Screens, FitEveryTextInEveryLanguageAtEverySize) {
    for (const Visit& visit : EveryScreen) {
        // The loops below leave the last size and language selected, so both are put back before
        // the next screen is opened.
        Screen::size = {1280, 720};
        Localization::Select(0);
        const std::string path = Open(visit);
        for (const Int2 size : {Int2{1280, 720}, Int2{800, 600}, Int2{720, 1280}, Int2{3840, 2160}}) {
            Screen::size = size;
            player.Step();
            for (int language = 0; language < std::ssize(Localization::Languages()); ++language) {
                SCOPED_TRACE(fmt::format("{} at {} in language {}", path, size, language));
                Localization::Select(language);
                // Hints are normally out of sight until a pointer rests on their widget. Calling
                // the hover by hand brings up all live ones, so their words are measured too, in
                // the language just selected.
                for (UIHint* hint : Scene::Root().GetAllInChildren<UIHint>())
                    if (hint->IsLive()) hint->OnHoverBegin();
                ExpectEverythingToFit();
            }
        }
    }
}

TEST_F(Screens, CanAllBeReachedAndLeftWithAGamepad) {
    hands.emplace(player, Hands::Device::Gamepad);
    for (const Visit& visit : EveryScreen) {
        SCOPED_TRACE(Open(visit));
        // With the buttons hidden, a click on the town is what brings them back, so it comes
        // before the taps.
        if (Shows("bring the buttons back")) hands->ClickTheTown();
        // Three taps are enough for the deepest rows. Shallower screens get taps to spare, so East
        // must not lead away from the top either.
        for (int presses = 0; presses < 3; ++presses) hands->Tap(PadButton::East);
        // The scene that is open now decides which button proves the way out, since a row such as
        // "Menu", "Main menu" ends in a different scene from the one it began in.
        EXPECT_TRUE(FindWidget(Scene::Index() == 1 ? "Day and night" : "New town"));
    }
}

TEST(Texts, PutANameBetweenMarksThatMatchInEveryLanguage) {
    const std::string name = "Ёлки";
    const Text messages[] = {
        Tr("\"{}\" will be gone for good.", name),
        Tr("\"{}\" could not be deleted. Its folder may be write-protected.", name),
        Tr("The file of \"{}\" is damaged. It has been left exactly as it was.", name),
        Tr("A town called \"{}\" is saved already. This one will take its place.", name),
        Tr("Some pieces of \"{}\" could not be read or placed, and the town has opened without them. Its file stays as "
           "it was until you save the town.",
           name),
    };
    // Straight, low-high and angled marks are all accepted, but the opening and closing mark must
    // belong together. The test does not tie a pair to a language.
    const std::string quoted[] = {'"' + name + '"', "„" + name + "“", "«" + name + "»"};
    for (int language = 0; language < std::ssize(Localization::Languages()); ++language) {
        Localization::Select(language);
        for (const Text& message : messages) {
            // The messages are built once and resolved anew for each language, with the name
            // filled in each time.
            const std::string words = message.Resolve();
            EXPECT_TRUE(std::ranges::any_of(quoted, [&](const auto& marks) {
                return words.find(marks) != std::string::npos;
            })) << words;
        }
    }
    // The selection is global and this test has no fixture, so it is put back for the tests that
    // follow.
    Localization::Select(0);
}

}  // namespace
}  // namespace hamletry

/*
 * Builds small interfaces on a canvas and checks how they are arranged, clicked, scrolled, focused
 * and painted, and at the end how texts are translated. Layout tests call Canvas::ArrangeAll or
 * PaintAll directly, while input tests feed events and step frames so that the event system
 * handles them. The screen has the canvas's own landscape size, 1200 by 900, with y running
 * upwards, so positions can be worked out by hand.
 */
#include "engine/input/input_feed.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "state/interactable_ui.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

/// One canvas unit is one pixel.
class Toolkit : public SceneTest {
protected:
    Toolkit() {
        // Drops input left over from an earlier test, since the feed is shared by the whole
        // process.
        InputFeed::Reset();
        Screen::size = Canvas::LandscapeRoom;
        canvas.Add<UIRect>();
        canvas.Add<Canvas>();
        canvas.Add<EventSystem>();
    }
    // The screen size is shared too, so it is put back for the tests that follow.
    ~Toolkit() override { Screen::size = {1280, 720}; }

    static UIRect& AddRect(Object& parent, const UIBox& box) { return parent.AddChild("Rect").Add<UIRect>(box); }
    Object& AddButton(Object& parent, const UIBox& box, std::string name) {
        Object& object = AddRect(parent, box).Owner();
        // Without this the image would not catch the pointer, and the button on it could not be
        // hit.
        object.Add<UIImage>().raycastTarget = true;
        object.Add<Button>().OnClickEvent.Connect(object, [this, name] { clicks.push_back(name); });
        return object;
    }
    /// Ten buttons of 100 in a window of 300, whose middle is the screen's.
    UIRect& AddList() {
        // Covers x from 500 to 700 and y from 300 to 600. The content is 1,000 high, so it can
        // scroll by 700 at most.
        UIRect& list = AddRect(canvas, {.size = {200, 300}, .flow = Flow::Column});
        list.Owner().Add<ScrollView>();
        for (int i = 0; i < 10; ++i) AddButton(list.Owner(), {.size = {Fill, 100}}, std::to_string(i));
        return list;
    }
    static void Drag(Vec2 from, Vec2 to) {
        InputFeed::MoveMouseTo(from);
        InputFeed::Press(MouseButton::Left);
        // Press, movement and release each get their own frame.
        Step();
        InputFeed::MoveMouseTo(to);
        Step();
        InputFeed::Release(MouseButton::Left);
        Step();
    }
    static void Tap(PadButton button) {
        InputFeed::Press(button);
        InputFeed::Release(button);
        Step(3);
    }

    Object& canvas = Object::Create("Canvas");
    std::vector<std::string> clicks;
};

TEST_F(Toolkit, ArrangesChildrenByTheirParentsFlow) {
    struct Case {
        const char* name;
        UIBox parent;
        std::vector<UIBox> children;
        Rect last;
    };
    const UIBox square{.size = {100, 100}};
    const Vec2 corner = Anchor::BottomLeft;
    // Each case gives the place of the last child. In the first, x is 5 of padding + 100 + a gap
    // of 10 = 115. In the wrapped one, two squares fit in 250 and the third is centred at (250 -
    // 100) / 2 = 75. The list shrinks to the 800 that the square leaves of 900. The hint would
    // start at (10 - 100) / 2 = -45 and is pushed in to a margin of 8.
    const Case cases[] = {
        {"a row fits its content",
         {.anchor = corner, .flow = Flow::Row, .padding = {5, 7}, .gap = 10},
         {square, square},
         {{115, 7}, {100, 100}}},
        {"a filler takes the rest",
         {.size = {500, Fit}, .anchor = corner, .flow = Flow::Row},
         {square, {.size = {Fill, Fill}}},
         {{100, 0}, {400, 100}}},
        {"a column runs down",
         {.anchor = corner, .flow = Flow::Column, .gap = 10},
         {{.size = {300, 50}}, square},
         {{100, 0}, {100, 100}}},
        {"wrapped rows are centred",
         {.size = {250, Fit}, .anchor = corner, .flow = Flow::Wrap},
         {square, square, square},
         {{75, 0}, {100, 100}}},
        {"nothing outgrows its room", {.size = {5000, 100}}, {{.size = {Fill, Fill}}}, {{0, 400}, {1200, 100}}},
        {"a list gives way",
         {.flow = Flow::Column},
         {square, {.size = {100, 2000}, .scrolls = true}},
         {{550, 0}, {100, 800}}},
        {"a hint stays on screen",
         {.size = {10, 10}, .anchor = corner},
         {{.size = {100, 100}, .overlay = true, .keepOnScreen = true}},
         {{8, 8}, {100, 100}}},
    };
    for (const Case& test : cases) {
        Object& parent = AddRect(canvas, test.parent).Owner();
        for (const UIBox& child : test.children) AddRect(parent, child);
        Canvas::ArrangeAll();
        const Rect last = parent.Children().back()->Get<UIRect>()->ScreenRect();
        EXPECT_LT(glm::distance(Vec4(last.position, last.size), Vec4(test.last.position, test.last.size)), 0.01f)
            << test.name;
    }
}

TEST_F(Toolkit, AClickIsAPressAndAReleaseOnTheTopmostWidget) {
    canvas.Add<InteractableUI>();
    AddButton(canvas, {.size = {400, 400}}, "below");
    AddButton(canvas, {.size = {100, 100}}, "above");
    // The small button covers x from 550 to 650. The first drag stays on it and clicks. The second
    // is released on the large one and the third is pressed outside, so neither counts. The fourth
    // hits the large one.
    Drag({600, 450}, {630, 450});
    Drag({600, 450}, {700, 450});
    Drag({10, 10}, {600, 450});
    Drag({700, 450}, {700, 450});
    EXPECT_THAT(clicks, testing::ElementsAre("above", "below"));

    // The press begins on a widget and the pointer then leaves. The interaction lasts until the
    // release, although the pointer is no longer over the interface.
    InputFeed::Press(MouseButton::Right);
    InputFeed::MoveMouseTo({10, 10});
    Step(2);
    EXPECT_TRUE(InteractableUI::IsInteractingWithUI);
    EXPECT_FALSE(EventSystem::IsPointerOverInterface());
    InputFeed::Release(MouseButton::Right);
    Step();
    EXPECT_FALSE(InteractableUI::IsInteractingWithUI);
}

TEST_F(Toolkit, AListScrollsAndHidesWhatIsOutOfView) {
    const UIRect& list = AddList();
    // Row 3 would lie here, from y = 200 to 300, if the window did not cut it off.
    Drag({600, 250}, {600, 250});
    // Scrolls by the 200 dragged, and a press that turned into a scroll clicks nothing.
    Drag({600, 350}, {600, 550});
    EXPECT_EQ(list.scroll, 200);
    EXPECT_THAT(clicks, testing::IsEmpty());
    // Far past the end, so the scroll stops at 700 and row 9 fills y from 300 to 400.
    InputFeed::TurnWheel(-100);
    Step();
    Drag({600, 350}, {600, 350});
    EXPECT_THAT(clicks, testing::ElementsAre("9"));
}

TEST_F(Toolkit, TheFocusRunsThroughAListBeforeItLeavesIt) {
    const UIRect& list = AddList();
    AddButton(canvas, {.size = {200, 50}, .anchoredPosition = {0, -180}}, "back");
    // Ten taps: the first puts the focus on row 0, the last on row 9.
    for (int step = 0; step <= 9; ++step) Tap(PadButton::Down);
    Tap(PadButton::South);
    // Focusing a row must bring it into view, and the last one needs the full scroll.
    EXPECT_EQ(list.scroll, 700);
    Tap(PadButton::Down);
    Tap(PadButton::South);
    EXPECT_THAT(clicks, testing::ElementsAre("9", "back"));
}

TEST_F(Toolkit, WordsWrapShrinkAndAreCutToStayInTheirBox) {
    UIRect& rect = AddRect(canvas, {.size = {150, Fit}});
    auto& label = rect.Owner().Add<Label>(Font("Comfortaa-Bold.ttf"), "Съешь же ещё этих мягких французских булок");
    for (const auto& [wraps, leastLines] : {std::pair{false, 1}, {true, 4}}) {
        label.wraps = wraps;
        // A new width on each round, 151 and then 152, so the label has to be laid out anew.
        rect.size.x += 1;
        DrawList list;
        Canvas::PaintAll(list);
        EXPECT_GE(std::ssize(list.Runs()), leastLines);
        // Half of the widest box is 76, which leaves 2 pixels for the edges of letters.
        for (const DrawList::Point& point : list.Points()) EXPECT_LE(std::abs(point.position.x - 600), 78);
    }
}

TEST_F(Toolkit, OnlyAnOpaqueSquarePanelOverTheWholeScreenHidesWhatLiesUnderIt) {
    struct Panel {
        const char* name;
        Vec2 size;
        float alpha, cornerRadius, fillAmount, opacity;
        bool hides;
    };
    // Each panel that must not hide differs from a full curtain in one property, so a failure
    // points at the check that is lacking.
    const Panel panels[] = {
        {"a curtain", {Fill, Fill}, 1, 0, 1, 1, true},
        {"a larger curtain", {1400, 1000}, 1, 0, 1, 1, true},
        {"a veil", {Fill, Fill}, 0.99f, 0, 1, 1, false},
        {"a curtain fading in", {Fill, Fill}, 1, 0, 1, 0.9f, false},
        {"a rounded card", {Fill, Fill}, 1, 8, 1, 1, false},
        {"a curtain a pixel short", {1200, 899}, 1, 0, 1, 1, false},
        {"a bar half full", {Fill, Fill}, 1, 0, 0.5f, 1, false},
    };
    for (const Panel& panel : panels) {
        UIRect& rect = AddRect(canvas, {.size = panel.size});
        rect.opacity = panel.opacity;
        auto& image = rect.Owner().Add<UIImage>();
        image.color = Color(0.9f, 0.8f, 0.6f, panel.alpha);
        image.cornerRadius = panel.cornerRadius;
        image.fillAmount = panel.fillAmount;
        DrawList list;
        Canvas::PaintAll(list);
        EXPECT_EQ(list.Hides(Screen::Area()), panel.hides) << panel.name;
        // A panel that hides the whole screen must also hide a small part of it. The others are
        // free to do either: the curtain a pixel short may well hide the middle.
        EXPECT_TRUE(list.Hides({{500, 400}, {10, 10}}) || !panel.hides) << panel.name;
        // Takes the panel out of the next picture, where it could otherwise hide what the next one
        // does not.
        rect.Owner().SetActive(false);
    }
}

TEST(Texts, FollowTheLanguageAndLeaveNamesAlone) {
    // Built before a language is chosen and resolved after, so translation happens at the time of
    // use. The name holds braces and an English word on purpose: it must be put in as it is,
    // neither formatted nor translated.
    const Text question = Tr("\"{}\" will be gone for good.", "{} Back");
    ASSERT_TRUE(Localization::Select(2));
    // An index that is refused leaves the German chosen above in place.
    EXPECT_FALSE(Localization::Select(4));
    EXPECT_EQ(question.Resolve(), "„{} Back“ geht für immer verloren.");
    EXPECT_EQ(Text("Back").Resolve(), "Back");
    EXPECT_EQ(Tr("Not in any catalogue").Resolve(), "Not in any catalogue");
    // The language is shared by all tests, so the first one is restored.
    Localization::Select(0);
    // Removes a whole character and not a byte: the house takes four bytes in UTF-8.
    EXPECT_EQ(Utf8::WithoutLast("я🏠"), "я");
    EXPECT_EQ(Utf8::WithoutLast(""), "");
}

}  // namespace
}  // namespace hamletry

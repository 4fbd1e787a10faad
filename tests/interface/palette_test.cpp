/*
 * Presses the buttons of the in-game tool palette by name and checks what each press leaves
 * behind: the operation and place mode that LevelEditorComponent holds as statics, and the state,
 * look and position of the widgets. Start comes before the first press in each test, because it
 * runs the script that picks a device and opens a town. Steps inside a test build on one another,
 * so a row moved in a table changes what the later rows should expect. Seen and IsWithin serve the
 * layout test, which measures what the canvas has arranged.
 */
#include "addons/walls/wall_decoration_system.h"
#include "characters/people/ai_manager.h"
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "interface/hud/gameplay_ui.h"
#include "interface/widgets/ui_button_selectable.h"
#include "interface/widgets/ui_hint.h"
#include "placement/props/small_prop_placement_system.h"
#include "state/settings.h"
#include "support/menu_test.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using enum VoxelOperation;

class ToolPalette : public MenuTest {
protected:
    // The device line comes before "new", so the town opens with the device already chosen. The
    // wait gives the opened town a second to settle before anything is pressed.
    void Start(const char* device = "pc") { Play(fmt::format("device {}\nnew\nwait 1", device)); }
    static VoxelOperation Tool() { return LevelEditorComponent::CurrentVoxelOperation; }
    static PlaceMode Mode() { return LevelEditorComponent::CurrentPlaceMode; }
};

TEST_F(ToolPalette, HandsOverTheToolThatItShows) {
    Start();
    // The rows form one session, not separate cases. "forest" returns LargeVegetation, for
    // instance, and the next press of "Paths and bridges" returns Bridge because "bridge" was the
    // last tool picked in that panel. Pressing the panel's button while its tool is in hand folds
    // it and gives None.
    const std::tuple<const char*, VoxelOperation, const char*> steps[] = {
        {"random2", VoxelMode, "another tile"},
        {"Paths and bridges", Road, "a panel opens with its first tool"},
        {"ladder", Ladder, ""},
        {"ladder", None, "a second click puts the tool down"},
        {"bridge", Bridge, ""},
        {"forest", LargeVegetation, "a tool without a panel"},
        {"Paths and bridges", Bridge, "a panel remembers its tool"},
        {"Menu", None, ""},
        {"Keep building", Bridge, "and has it again after a pause"},
        {"Paths and bridges", None, "folding puts it down"},
        {"steer", ManualCharacterControlling, ""},
        {"Doors and windows", Decoration, ""},
        {"Props", None, ""},
        {"well", SmallProps, ""},
        {"Buildings", VoxelMode, ""},
    };
    EXPECT_EQ(Tool(), VoxelMode);
    for (const auto& [button, tool, why] : steps) {
        Press({button});
        EXPECT_EQ(Tool(), tool) << button << ": " << why;
    }
    // "random2" was the first press, and its tile type still stands after all the other tools.
    // Door was never pressed: opening "Doors and windows" is enough to select it.
    EXPECT_EQ(TilePlacementSystem::Instance->SelectedTileType(), TileType::RandomBuilding_Style2);
    EXPECT_EQ(WallDecorationSystem::currentDecorationType, DecorationType::Door);
    EXPECT_EQ(TilePlacementSystem::TileCount(), 0) << "no click fell through";
}

TEST_F(ToolPalette, SurvivesHastyClicks) {
    Start();
    for (const char* button : {"Paths and bridges", "Buildings", "Menu", "Keep building"}) {
        // Three steps between presses are far shorter than the 1.5 seconds waited afterwards, so
        // each press arrives before the palette has had time to come to rest.
        hamletry::Press(button);
        player.Step(3);
    }
    player.Wait(1.5f);
    EXPECT_EQ(Tool(), VoxelMode);
    EXPECT_FALSE(FindWidget("road"));
    // The scale is compared exactly, so an unfolding that is interrupted and stops just short of
    // full size fails here. The panel's size is checked for the same reason.
    EXPECT_EQ(Widget("random2").LocalScale(), Vec3(1));
    EXPECT_EQ(Widget("random2").Parent()->Get<UIRect>()->Size(), Vec2(460, 100));
}

TEST_F(ToolPalette, ReturnsToBuilding) {
    Start();
    EXPECT_FALSE(FindWidget("Remove")) << "a PC has a right button";
    // A second Start in the same test opens a fresh town for the other device. The hands are then
    // replaced by ones that touch, since those in use until now belong to the PC.
    Start("mobile");
    hands.emplace(player, Hands::Device::Touch);
    using enum PlaceMode;
    // "Erase details" is a switch: pressed again it gives Place, not the mode that was on before
    // it. "Remove" takes over from EraseAll directly, and choosing a tool such as "large1" also
    // returns to Place.
    const std::pair<const char*, PlaceMode> steps[] = {
        {"Remove", Remove}, {"Erase details", EraseAll}, {"Erase details", Place},   {"Erase details", EraseAll},
        {"Remove", Remove}, {"large1", Place},           {"Erase details", EraseAll}};
    for (const auto& [button, mode] : steps) {
        Press({button});
        EXPECT_EQ(Mode(), mode) << button;
    }
    // The last step left the mode at EraseAll, and the mode is a static, so Place can be read here
    // only if opening a town resets it.
    Play("new");
    EXPECT_EQ(Mode(), Place);
}

TEST_F(ToolPalette, KeepsTheChosenToolLitWhileTheBroomIsOn) {
    Start();
    Press({"large1"});
    const auto& tool = *Widget("large1").Get<UIButtonSelectable>();
    // The first press switches the broom on and the second switches it off. The colour must equal
    // the button's own selectColor both times, so the chosen tool never looks dropped.
    for (const PlaceMode mode : {PlaceMode::EraseAll, PlaceMode::Place}) {
        Press({"Erase details"});
        EXPECT_EQ(Mode(), mode);
        EXPECT_EQ(Widget("large1").Get<UIImage>()->color, tool.selectColor) << static_cast<int>(mode);
    }
    EXPECT_EQ(Tool(), VoxelMode);
}

TEST_F(ToolPalette, PlacesAPropByTouchOnANarrowScreen) {
    // The size is set before the town opens, so the palette is laid out for the narrow screen from
    // the start.
    Screen::size = {720, 1280};
    Start("mobile");
    hands.emplace(player, Hands::Device::Touch);
    Play("fill 16 0 16 16 0 16");
    Press({"Props"});
    const Vec2 grip = Widget("stall").Get<UIRect>()->ScreenRect().Center();
    // The finger lands in the middle of the stall's button and moves left in ten positions, from 0
    // to 450 pixels away. It begins on a button, so a palette that acted on the first contact
    // would pick the stall.
    for (int x = 0; x <= 450; x += 50) InputFeed::PutFinger(0, grip - Vec2(x, 0));
    InputFeed::LiftFinger(0);
    player.Wait(0.3f);
    EXPECT_EQ(Tool(), None) << "a swipe chooses nothing";

    Press({"statue"});
    EXPECT_FALSE(FindWidget("Turn"));
    // Starts at a value that differs from the expected 90, so the check fails if the event is
    // never raised.
    int placedTurn = -1;
    const auto watching = SmallPropPlacementSystem::OnPropPlaced_EventWithData.Subscribe(
        [&](Vec3, float, int turn, int, auto&) { placedTurn = turn; });
    // The click only proposes a spot, after which "Turn" and "Place it here" can be found. One
    // press of "Turn" is reported as 90, and once the prop is placed the button is gone again.
    Play("click 16 0 16 up");
    Press({"Turn", "Place it here"});
    EXPECT_EQ(placedTurn, 90);
    EXPECT_FALSE(FindWidget("Turn"));
}

TEST_F(ToolPalette, HidesUntilAClickThatBuildsNothing) {
    Start();
    Press({"Hide the buttons"});
    EXPECT_FALSE(FindWidget("stone"));
    // This click has to bring the buttons back without also reaching the town, so the tool stays
    // VoxelMode and the tile count stays 0.
    hands->ClickTheTown();
    EXPECT_TRUE(FindWidget("stone"));
    EXPECT_EQ(Tool(), VoxelMode);
    EXPECT_EQ(TilePlacementSystem::TileCount(), 0);
}

TEST_F(ToolPalette, ShowsThePaintingBarWhileAStrokeLastsIfWanted) {
    Start();
    Play("tool road");
    for (const bool wanted : {true, false}) {
        Settings::ShowSpeedPaintBar = wanted;
        InputFeed::Press(MouseButton::Left);
        // The bar is looked at while the button is still held. After the release it must be gone
        // within two steps, whatever the setting says.
        player.Wait(0.5f);
        EXPECT_EQ(GameplayUI::Instance->speedModeBarBG->IsActive(), wanted);
        InputFeed::Release(MouseButton::Left);
        player.Step(2);
        EXPECT_FALSE(GameplayUI::Instance->speedModeBarBG->IsActive());
    }
}

/// The part of a rectangle that can be seen: in a list that scrolls, what is not clipped off; elsewhere, all of it.
Rect Seen(const UIRect& rect) {
    const Rect area = rect.ScreenRect(), clip = rect.ScreenClip();
    // A clip as large as the screen means that nothing cuts the rectangle, so it is returned
    // whole, including any part beyond the screen's edge. That is what lets the layout test notice
    // an overflow.
    if (clip == Screen::Area()) return area;
    const Vec2 low = glm::max(area.position, clip.position);
    // Without an overlap the difference is negative and is raised to 0. A span of 0 to 10 under a
    // clip of 20 to 30 gives low 20 and high 10, hence 0 instead of -10. Two negative sides would
    // multiply to a positive area and pass the caller's test for emptiness.
    return {low, glm::max(glm::min(area.position + area.size, clip.position + clip.size) - low, 0.f)};
}

bool IsWithin(const Object& object, const Object& ancestor) {
    // The walk starts at the object itself, so an object counts as within itself. It ends at the
    // root, whose parent is null.
    for (const Object* step = &object; step; step = step->Parent())
        if (step == &ancestor) return true;
    return false;
}

TEST_F(ToolPalette, StaysInTheMainCamerasHalfOfASplitView) {
    Start();
    Press({"Split view", "Props"});
    const Object& palette = *Scene::Root().Find("Palette");
    for (const Int2 size : {Int2{1280, 720}, Int2{800, 600}, Int2{3840, 2160}, Int2{720, 1280}}) {
        Screen::size = size;
        player.Step();
        int seen = 0;
        for (const auto& [rect, graphic, opacity] : Canvas::ArrangeAll()) {
            const Rect part = Seen(*rect);
            // Skips what draws nothing, what lies outside the palette and what is scrolled out of
            // sight. The count of the rest guards against a loop that passes because it checked
            // nothing.
            if (!graphic || !IsWithin(rect->Owner(), palette) || part.size.x * part.size.y <= 0) continue;
            ++seen;
            const std::string where = fmt::format("{} at {}", rect->Owner().name, size);
            // The main camera has the right half: at 1280 wide, a part must begin beyond 640 and
            // end no later than 1280.
            EXPECT_GT(part.position.x, size.x / 2.f) << where;
            EXPECT_LE(part.position.x + part.size.x, size.x) << where;
        }
        EXPECT_GT(seen, 20) << "the palette is on the screen";
    }
    Press({"bench"});
    EXPECT_EQ(Tool(), SmallProps);
}

TEST_F(ToolPalette, KeepsTheHintsOfTheViewButtonsOffTheTableColours) {
    Start();
    Press({"Table colour"});
    const std::vector<Object*> colours = Scene::Root().Find("Table colours")->Children();
    for (const char* button : {"Table colour", "Split view", "Day and night", "Hide the buttons"}) {
        Play(fmt::format("point {}", button));
        const UIHint& hint = *Widget(button).Get<UIHint>();
        ASSERT_TRUE(hint.hintUIObj->IsActive()) << button;
        const Rect words = hint.hintUIObj->Get<UIRect>()->ScreenRect();
        for (const Object* colour : colours) {
            const Rect swatch = colour->Get<UIRect>()->ScreenRect();
            // Two rectangles are apart if one ends before the other begins on either axis. Edges
            // that merely touch count as apart.
            const bool apart = words.position.y + words.size.y <= swatch.position.y ||
                               swatch.position.y + swatch.size.y <= words.position.y ||
                               words.position.x + words.size.x <= swatch.position.x ||
                               swatch.position.x + swatch.size.x <= words.position.x;
            EXPECT_TRUE(apart) << button << " over " << colour->name;
        }
    }
    // Read while the colours are still out, because the next press puts them away and the hint is
    // then compared with the place where they were.
    const Rect swatch = colours.front()->Get<UIRect>()->ScreenRect();
    Press({"Table colour"});
    Play("point Table colour");
    const Rect words = Widget("Table colour").Get<UIHint>()->hintUIObj->Get<UIRect>()->ScreenRect();
    EXPECT_GT(words.position.y, swatch.position.y) << "with the colours put away, the hint is back under its button";
}

TEST_F(ToolPalette, SendsThePeopleHomeAndFetchesThemBack) {
    Start();
    // Builds a base of three by three tiles, sets a house on its middle and gives the house a door
    // to the right. The four seconds leave time for somebody to come out.
    Play("fill 15 0 15 17 0 17\ntool large1\nfill 16 1 16 16 1 16\ntool door\nclick 16 1 16 right\nwait 4");
    // The first press must bring the count to 0 and the second to 1. The 1 also shows that the
    // house has somebody to send home.
    for (const std::size_t people : {0, 1}) {
        Press({"Townspeople"});
        EXPECT_EQ(AIManager::Instance->SpawnedCharactersDict.size(), people);
    }
}

}  // namespace
}  // namespace hamletry

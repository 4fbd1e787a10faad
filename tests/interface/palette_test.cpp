#include "addons/walls/wall_decoration_system.h"
#include "characters/people/ai_manager.h"
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "interface/hud/gameplay_ui.h"
#include "placement/props/small_prop_placement_system.h"
#include "state/settings.h"
#include "support/menu_test.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using enum VoxelOperation;

class ToolPalette : public MenuTest {
protected:
    void Start(const char* device = "pc") { Play(fmt::format("device {}\nnew\nwait 1", device)); }
    static VoxelOperation Tool() { return LevelEditorComponent::CurrentVoxelOperation; }
    static PlaceMode Mode() { return LevelEditorComponent::CurrentPlaceMode; }
};

TEST_F(ToolPalette, HandsOverTheToolThatItShows) {
    Start();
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
    EXPECT_EQ(TilePlacementSystem::Instance->SelectedTileType(), TileType::RandomBuilding_Style2);
    EXPECT_EQ(WallDecorationSystem::currentDecorationType, DecorationType::Door);
    EXPECT_EQ(TilePlacementSystem::TileCount(), 0) << "no click fell through";
}

TEST_F(ToolPalette, SurvivesHastyClicks) {
    Start();
    for (const char* button : {"Paths and bridges", "Buildings", "Menu", "Keep building"}) {
        hamletry::Press(button);
        player.Step(3);
    }
    player.Wait(1.5f);
    EXPECT_EQ(Tool(), VoxelMode);
    EXPECT_FALSE(FindWidget("road"));
    EXPECT_EQ(Widget("random2").LocalScale(), Vec3(1));
    EXPECT_EQ(Widget("random2").Parent()->Get<UIRect>()->Size(), Vec2(460, 100));
}

TEST_F(ToolPalette, ReturnsToBuilding) {
    Start();
    EXPECT_FALSE(FindWidget("Remove")) << "a PC has a right button";
    Start("mobile");
    hands.emplace(player, Hands::Device::Touch);
    using enum PlaceMode;
    const std::pair<const char*, PlaceMode> steps[] = {
        {"Remove", Remove}, {"Erase details", EraseAll}, {"Erase details", Place},   {"Erase details", EraseAll},
        {"Remove", Remove}, {"large1", Place},           {"Erase details", EraseAll}};
    for (const auto& [button, mode] : steps) {
        Press({button});
        EXPECT_EQ(Mode(), mode) << button;
    }
    Play("new");
    EXPECT_EQ(Mode(), Place);
}

TEST_F(ToolPalette, PlacesAPropByTouchOnANarrowScreen) {
    Screen::size = {720, 1280};
    Start("mobile");
    hands.emplace(player, Hands::Device::Touch);
    Play("fill 16 0 16 16 0 16");
    Press({"Props"});
    const Vec2 grip = Widget("stall").Get<UIRect>()->ScreenRect().Center();
    for (int x = 0; x <= 450; x += 50) InputFeed::PutFinger(0, grip - Vec2(x, 0));
    InputFeed::LiftFinger(0);
    player.Wait(0.3f);
    EXPECT_EQ(Tool(), None) << "a swipe chooses nothing";

    Press({"statue"});
    EXPECT_FALSE(FindWidget("Turn"));
    int placedTurn = -1;
    const auto watching = SmallPropPlacementSystem::OnPropPlaced_EventWithData.Subscribe(
        [&](Vec3, float, int turn, int, auto&) { placedTurn = turn; });
    Play("click 16 0 16 up");
    Press({"Turn", "Place it here"});
    EXPECT_EQ(placedTurn, 90);
    EXPECT_FALSE(FindWidget("Turn"));
}

TEST_F(ToolPalette, HidesUntilAClickThatBuildsNothing) {
    Start();
    Press({"Hide the buttons"});
    EXPECT_FALSE(FindWidget("stone"));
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
        player.Wait(0.5f);
        EXPECT_EQ(GameplayUI::Instance->speedModeBarBG->IsActive(), wanted);
        InputFeed::Release(MouseButton::Left);
        player.Step(2);
        EXPECT_FALSE(GameplayUI::Instance->speedModeBarBG->IsActive());
    }
}

TEST_F(ToolPalette, SendsThePeopleHomeAndFetchesThemBack) {
    Start();
    Play("fill 15 0 15 17 0 17\ntool large1\nfill 16 1 16 16 1 16\ntool door\nclick 16 1 16 right\nwait 4");
    for (const std::size_t people : {0, 1}) {
        Press({"Townspeople"});
        EXPECT_EQ(AIManager::Instance->SpawnedCharactersDict.size(), people);
    }
}

}  // namespace
}  // namespace hamletry

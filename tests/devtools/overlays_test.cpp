/*
 * Switches the developer overlays on over a small town and compares the lines and labels they draw
 * with the places of known things. The fixture builds the town, Inspect chooses the spot that some
 * overlays depend on, and DrawOnly collects the drawing of one overlay between two presses of its
 * button. The other tests press the designer's buttons and check their effect on the scene, or
 * call the timer of a pattern entry directly.
 */
#include <algorithm>

#include "devtools/overlays/pattern_overlays.h"
#include "devtools/tool_scene_test.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "interface/surroundings/simple_mesh_generator.h"
#include "world/lookup/graphical_piece.h"

namespace hamletry {
namespace {

/// A quay with a hall under a double roof and a door, a road and a bench.
class Overlays : public ToolSceneTest {
protected:
    Overlays() {
        Open("game");
        PlayScenario(player, R"(tool stone
                                fill 14 0 14 18 0 17
                                tool large1
                                fill 14 1 14 15 1 16
                                tool door
                                click 15 1 15 right
                                tool road
                                click 17 0 17 up
                                tool prop bench
                                click 17 0 14 up
                                tool steer
                                wait 30)");
    }

    struct Drawing {
        std::vector<DebugDraw::Segment> lines;
        std::size_t labels;

        /// The box round all lines of one colour.
        std::optional<Bounds> Around(Color color) const {
            std::optional<Bounds> box;
            for (const auto& line : lines) {
                if (line.color != color) continue;
                // The box starts at a point of the first matching line, since one begun elsewhere
                // would stretch to that place too. Without a matching line the result stays empty.
                if (!box) box = Bounds{line.from, line.from};
                for (const Vec3 end : {line.from, line.to}) box->Encapsulate(end);
            }
            return box;
        }
    };

    Drawing Draw() {
        player.HoldCamera({48, 30, 10}, {48, 3, 48});
        DrawList list;
        // Collect has to run before the count below, which takes six points in the list for one
        // label.
        DebugDraw::Collect(list);
        return {DebugDraw::Lines(), list.Points().size() / 6};
    }

    // The overlay must be off at the call: the first press turns it on and the second off again.
    // Were it already on, the drawing would be made without it.
    Drawing DrawOnly(std::string_view overlay) {
        Press(overlay);
        Drawing drawing = Draw();
        Press(overlay);
        return drawing;
    }

    void Inspect(Player::Spot spot) {
        // The old pin is dropped first, so that the spot of an earlier call does not remain the
        // inspected one.
        The<Inspection>().pinned = false;
        player.PointAt(spot);
        hands.Tap(Key::P);
    }

    const Player::Spot bench{{17, 0, 14}}, road{{17, 0, 17}};
};

TEST_F(Overlays, EachMarksItsOwnThingsWhileItIsSwitchedOn) {
    struct Case {
        const char* overlay;
        Player::Spot inspected;
        Color color;
        Vec3 center;
    };
    const Color props = Color::Hex(0xC000FF), roads = Color::Hex(0xFFE000);
    // The centres follow from the town at three units a voxel. The quay fills x 14 to 18, that is
    // 42 to 57, so its middle is at 49.5; the bench in column 17, 14 stands at 52.5, 43.5.
    const Case cases[] = {
        {"Sub-grid", road, props, {52.5f, 3.5f, 43.5f}},
        {"Large grid", road, Color::Hex(0x404858), {49.5f, 1.5f, 48}},
        {"Double roofs", road, GizmoColors::Cyan, {45, 6.5f, 46.5f}},
        {"Registered props", road, GizmoColors::Blue, {52.5f, 3.5f, 43.5f}},
        {"Footprints", bench, props, {52.5f, 3.5f, 43.5f}},
        {"Spots of props", bench, GizmoColors::Yellow, {52.5f, 3, 44.5f}},
        {"Navigation blocks", bench, GizmoColors::Red, {52.5f, 3.5f, 43.5f}},
        {"Pattern as chosen", road, roads, {52.5f, 2.5f, 52.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlay);
        Inspect(c.inspected);
        const auto box = DrawOnly(c.overlay).Around(c.color);
        EXPECT_LT(glm::distance(box.value_or(Bounds{}).Center(), c.center), 0.6f)
            << fmt::format("{}", box.value_or(Bounds{}).Center());
    }
    for (const char* overlay : {"Latest samples", "Registered blocks", "People and path", "Pattern as designed"})
        EXPECT_FALSE(DrawOnly(overlay).lines.empty()) << overlay;
    EXPECT_GE(DrawOnly("Double roofs").labels, 2u);
    EXPECT_TRUE(DrawOnly("Footprints").lines.empty()) << "The bench is not being inspected.";
    // Nothing is left to draw, which shows that the second press in DrawOnly did switch the
    // overlays off.
    EXPECT_TRUE(Draw().lines.empty());

    const auto slices = Scene::Root().Find("Picking mesh")->GetAllInChildren<MeshRenderer>();
    // all_of holds for an empty list, so without this both checks of `shown` could pass with no
    // slices at all.
    ASSERT_FALSE(slices.empty());
    const auto shown = [&slices](bool enabled) {
        return std::ranges::all_of(slices,
                                   [enabled](const MeshRenderer* slice) { return slice->IsEnabled() == enabled; });
    };
    EXPECT_TRUE(shown(false));
    hands.Press("Pickable faces");
    EXPECT_TRUE(shown(true));
}

TEST_F(Overlays, TheDesignersOperationsActOnTheOpenTown) {
    const auto& water = The<SimpleMeshGenerator>();
    for (const auto& [side, way] :
         {std::pair{"forward", Axis::Forward}, {"back", Axis::Back}, {"right", Axis::Right}, {"left", Axis::Left}}) {
        // Both values are copied, because `water` refers to the live object that the buttons
        // change.
        const Vec3 center = water.SurfaceCenter(), size = water.Dimensions;
        Press(fmt::format("Expand {}", side));
        // Growth by three units on one side alone moves the centre by half of that, 1.5, towards
        // the side.
        EXPECT_LT(glm::distance(water.SurfaceCenter(), center + 1.5f * way), 1e-4f) << side;
        Press(fmt::format("Shrink {}", side));
        // The two distances are added, so a wrong place and a wrong size each fail the check and
        // cannot cancel out.
        EXPECT_LT(glm::distance(water.SurfaceCenter(), center) + glm::distance(water.Dimensions, size), 1e-4f) << side;
    }

    Inspect(road);
    const int objects = Scene::ObjectCount();
    Press("Mark the slot");
    EXPECT_EQ(Scene::ObjectCount(), objects + 2);
    player.Wait(3.1f);
    // The parent must still be there to be asked; only the marks below it have run out.
    EXPECT_TRUE(Scene::Root().Find("---- Small Grid Debug Parent ----")->Children().empty());

    Press("Reset pattern");
    for (const auto* entry : The<Inspection>().Nearest<Grid3By3GraphicalPiece>()->configurationArray())
        EXPECT_THAT(entry->slotsArray, testing::ElementsAre(SlotData::Ignore));

    Press("Bake all tables");
    EXPECT_THAT(logged.back(), testing::EndsWith("768 corner cases."));
    // Building after the bake puts the new tables to use, and a corner without a fitting piece
    // would show as an error piece.
    PlayScenario(player, "tool large2\nfill 17 1 15 18 2 16\ntool road\nclick 16 0 17 up\nwait 2");
    EXPECT_EQ(CountErrorPieces(), 0);
}

TEST(PatternEntry, ShowsItsValuesByTurns) {
    EntryDisplay display{.autoChangeDuration = 0.008f};
    std::vector<int> shown;
    for (int drawing = 0; drawing < 7; ++drawing) {
        // There are two values, so the step after index 1 leads back to 0. The index moves on at
        // the third and sixth calls, which gives runs of two, three and two.
        display.TryAutoChangingIndex(2);
        shown.push_back(display.debugElementIndex);
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 0, 1, 1, 1, 0, 0));
}

}  // namespace

}  // namespace hamletry

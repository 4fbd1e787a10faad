/*
 * Plays 300 random edits for each seed and holds the road, forest and prop tools to what they
 * show: a click must add something exactly where the highlight had the allowed colour. Paint and
 * PlaceProp point first, read the colour, then click and compare. Disturb edits the same quay with
 * other tools, so that these three meet ground that is crowded and changing. The choices come from
 * one random stream, seeded with the test's parameter.
 */
#include "content/props/prop_catalogue.h"
#include "engine/core/random.h"
#include "placement/ground_test.h"
#include "placement/nature/natural_props_placement_system.h"
#include "placement/props/small_prop_placement_system.h"
#include "placement/roads/road_placement_system.h"
#include "player/random_builder.h"

namespace hamletry {
namespace {

/// Uses the road, forest and prop tools at random, while the other tools change the town around them.
class GroundTools : public GroundTest, public testing::WithParamInterface<int> {
protected:
    /// An open face of a tile on the quay.
    Player::Spot AnySpot(bool side) { return RandomSpot(random, {10, 0, 10}, {17, 2, 14}, side); }

    // A hidden highlight counts as not allowed, whatever colour its material has.
    static bool ShowsAllowed(const PlacementTool& tool, const HighlightObject& highlight) {
        return highlight.Owner().IsActive() && highlight.meshes[0]->GetMaterial().baseColor == tool.allowedColor;
    }

    template <class Tool>
    void Paint(const char* name) {
        Play(fmt::format("tool {}", name));
        const Tool& tool = The<Tool>();
        const Player::Spot spot = AnySpot(false);
        // Asks about the cell in front of the face anew at each call, so it serves both before and
        // after the click.
        const auto exists = [&] { return tool.CheckIfAllowed(spot.voxel + spot.face).alreadyExists; };
        player.PointAt(spot);
        // Both are read before the click, which can change the colour as well as the cell.
        const bool allowed = ShowsAllowed(tool, *tool.highlighters[0]), existed = exists();
        player.Click();
        // Something must be new, not merely there: where the cell was already taken the left side
        // is false, so the allowed colour would fail.
        EXPECT_EQ(exists() && !existed, allowed) << name;
    }

    void PlaceProp() {
        const Template& prop = random.Pick(PropCatalogue());
        Play(fmt::format("tool prop {}\nrotate", prop.Name()));
        const auto& tool = *SmallPropPlacementSystem::Instance;
        player.RestPointer();
        player.PointAt(
            AnySpot(prop.Get<SmallPropGraphicalPiece>()->propType == SmallPropGraphicalPiece::PropType::Wall_Prop));
        // Held before the click, because a placed prop is this same object, which IsPlaced then
        // looks for.
        const Ref<SmallPropGraphicalPiece> preview = tool.SelectedProp();
        const bool allowed = ShowsAllowed(tool, *preview->highlightObject);
        const Vec3 shownAt = preview->Owner().Position();
        player.Click();
        ASSERT_EQ(tool.IsPlaced(preview.Get()), allowed) << prop.Name();
        if (allowed) {
            EXPECT_EQ(preview->Owner().Position(), shownAt) << prop.Name();
        }
    }

    void Disturb() {
        const std::string tool = random.Pick(
            std::array{"stone", "large1", "random2", "door", "door", "window", "ladder", "stairs", "balcony"});
        Play("tool " + tool);
        const bool erasing = random.Chance(0.3f);
        if (erasing) Play("mode erase");
        const bool isTile = LevelEditorComponent::CurrentVoxelOperation == VoxelOperation::VoxelMode;
        // Tiles and erasing go to a side with a chance of 0.3; doors, ladders and the like get a
        // chance of 1, as they belong on sides.
        player.Click(AnySpot(random.Chance(isTile || erasing ? 0.3f : 1)),
                     random.Chance(0.2f) ? Player::Button::Right : Player::Button::Left);
    }

    static void ExpectPiecesToMatchTheGrid() {
        const auto& roads = The<RoadPlacementSystem>();
        Grid3By3::GridDataArray.ForEach([&](Int3 slot, SlotData kind) {
            // Equality checks both ways: a road slot without a piece fails, and so does a piece on
            // a slot without a road. A failed ASSERT leaves only the lambda, for this slot.
            ASSERT_EQ(Accepts(SlotData::AnyRoad, kind), roads.placedGraphicsDict.Contains(slot))
                << fmt::format("{}", slot);
            ASSERT_EQ(kind == SlotData::SmallProps, SmallPropPlacementSystem::Instance->PropAt(slot) != nullptr)
                << fmt::format("{}", slot);
        });
    }

    RandomStream random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(GroundTools, BuildWhatTheirHighlightAllowsAndNothingElse) {
    for (int edit = 0; edit < 300 && !HasFailure(); ++edit) {
        SCOPED_TRACE(edit);
        const int choice = random.Range(0, 10);
        if (choice < 3)
            Paint<RoadPlacementSystem>("road");
        else if (choice < 4)
            Paint<NaturalPropsPlacementSystem>("forest");
        else if (choice < 6)
            PlaceProp();
        else
            Disturb();
        // Runs after edits 29, 59 and so on up to 299, the last, so the end state is compared too.
        if (edit % 30 == 29) ExpectPiecesToMatchTheGrid();
        EXPECT_EQ(CountErrorPieces(), 0);
    }
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, GroundTools, testing::Range(1, 4));

}  // namespace
}  // namespace hamletry

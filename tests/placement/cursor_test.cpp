#include "content/town/block_types.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "placement/links/ladder_placement_system.h"
#include "placement/links/stair_placement_system.h"
#include "placement/nature/natural_props_placement_system.h"
#include "placement/props/small_prop_placement_system.h"
#include "placement/roads/road_placement_system.h"
#include "support/town_queries.h"
#include "support/town_test.h"

namespace hamletry {
namespace {

/// Everything that a click can change, cell by cell.
struct Town {
    std::unordered_map<Int3, SlotData> slots;
    std::unordered_map<Int3, BlockType> blocks;

    static Town Now() {
        Town town;
        Grid3By3::GridDataArray.ForEach([&](Int3 slot, SlotData kind) {
            if (kind != SlotData::Empty) town.slots.emplace(slot, kind);
        });
        VoxelGrid3By3::GridDataArray.ForEach([&](Int3 voxel, BlockType type) {
            if (type != VoxelGrid3By3::EmptySlotType) town.blocks.emplace(voxel, type);
        });
        return town;
    }
    bool operator==(const Town&) const = default;
};

/// Whether the tool's highlight shows the colour that a click in this mode acts on: where it builds, or where there
/// is already something to take.
bool Shows(const PlacementTool& tool) {
    const bool removing = LevelEditorComponent::CurrentPlaceMode != PlaceMode::Place;
    const Color promise = removing ? tool.alreadyExistsColor : tool.allowedColor;
    return std::ranges::any_of(tool.highlighters, [&](const Ref<HighlightObject>& highlighter) {
        return highlighter->Owner().IsActive() && highlighter->meshes.at(0)->GetMaterial().baseColor == promise;
    });
}

/// Whether what is shown at the cursor promises that a click changes the town.
bool PromisesAChange() {
    switch (LevelEditorComponent::CurrentVoxelOperation) {
        case VoxelOperation::VoxelMode: {
            const MouseFaceHighlighter& marker = LevelEditorComponent::Instance->mouseFaceHighlighter;
            return marker.highlightToFaceRotator->IsActive() && marker.normalModel->IsActive();
        }
        case VoxelOperation::Road: return Shows(The<RoadPlacementSystem>());
        case VoxelOperation::LargeVegetation: return Shows(The<NaturalPropsPlacementSystem>());
        case VoxelOperation::Stairs: return Shows(The<StairPlacementSystem>());
        case VoxelOperation::Ladder: return Shows(The<LadderPlacementSystem>());
        case VoxelOperation::SmallProps: {
            const auto& props = The<SmallPropPlacementSystem>();
            const SmallPropGraphicalPiece* ghost = props.SelectedProp();
            return ghost && ghost->Owner().IsActive() && ghost->highlightObject->Owner().IsActive() &&
                   ghost->highlightObject->meshes.at(0)->GetMaterial().baseColor == props.allowedColor;
        }
        default: return false;
    }
}

/// The village seen as a player sees it when the game starts, with each tool whose highlight tells exactly where a
/// click acts: building, and taking away what is already there. A balcony's three show the whole side, and the face
/// marker shows every face in reach. A ladder's marker keeps its last place and colour off the columns, but never says
/// "allowed" where no ladder can lean, so it keeps its promise as it lingers.
class Cursor : public TownTest, public testing::WithParamInterface<const char*> {
protected:
    Cursor() {
        PlayScenarioFile(player, "tests/scenarios/village.scenario");
        Play(GetParam());
        Play("view 35 30 70");
    }

    /// Rests the pointer on a pixel counted from the top left, long enough for every highlight to follow.
    void PointAt(int x, int y) {
        InputFeed::MoveMouseTo(Player::ScreenPixel({x, y}));
        Play("wait 0.25");
    }
};

TEST_P(Cursor, AClickChangesTheTownExactlyWhereTheHighlightPromisesIt) {
    int promised = 0;
    for (int y = 200; y <= 500; y += 50)
        for (int x = 380; x <= 920; x += 60) {
            PointAt(x, y);
            // There a click is the interface's.
            if (EventSystem::IsPointerOverInterface()) continue;
            const bool promise = PromisesAChange();
            const Town before = Town::Now();
            Play(fmt::format("tap {} {}\nwait 0.3", x, y));
            const Town after = Town::Now();
            SCOPED_TRACE(fmt::format("pixel {} {}", x, y));
            EXPECT_EQ(promise, before != after);
            promised += promise;
        }
    // The sweep met places where the tool works, not only where it does nothing.
    EXPECT_GT(promised, 0);
}

/// A tree's crown stands in front of whatever lies behind it, and pointing at it is pointing at its voxel.
class TreeCrowns : public TownTest {};

TEST_F(TreeCrowns, ATapOnACrownActsOnItsTree) {
    const struct {
        const char* choice;
        const char* tap;
        BlockType after;
    } cases[] = {{"mode erase", "tap", VoxelGrid3By3::EmptySlotType},
                 {"", "rtap", VoxelGrid3By3::EmptySlotType},
                 {"tool stone", "tap", Blocks::Stone}};
    for (const auto& [choice, tap, after] : cases) {
        const Int3 tree{9, 1, 6};
        // Seen from low down, the ground behind a crown belongs to another voxel.
        Play(
            fmt::format("new\ntool stone\nfill 6 0 4 12 0 8\ntool forest\nclick 9 0 6 up\nwait 1\n"
                        "view 0 20 40 9 1 6\n{}",
                        choice));
        // A pixel where the piece is seen well above its ground, as a player points at a crown.
        Collider* piece =
            (*The<NaturalPropsPlacementSystem>().placedGraphicsDict.Find(tree))->Owner().GetInChildren<Collider>();
        ASSERT_NE(piece, nullptr) << "a tree that rays cannot meet";
        std::optional<Vec2> pixel;
        for (int y = 250; y < 400 && !pixel; ++y)
            for (int x = 560; x < 720 && !pixel; ++x) {
                const auto hit = piece->Raycast(Camera::Main()->ScreenPointToRay(Player::ScreenPixel({x, y})));
                if (hit && hit->point.y > 5) pixel = Vec2(x, y);
            }
        ASSERT_TRUE(pixel);
        Play(fmt::format("{} {} {}", tap, pixel->x, pixel->y));
        EXPECT_EQ(VoxelGrid3By3::GetData(tree), after) << choice << " " << tap;
        EXPECT_EQ(VoxelGrid3By3::GetData({9, 1, 8}), VoxelGrid3By3::EmptySlotType) << choice << " " << tap;
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, Cursor,
                         testing::Values("tool stone", "tool road", "tool forest", "tool stairs", "tool ladder",
                                         "tool prop bench", "tool road\nmode remove", "tool forest\nmode remove"));

}  // namespace
}  // namespace hamletry

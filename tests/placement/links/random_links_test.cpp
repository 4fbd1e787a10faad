/*
 * Makes random edits to tiles and links and checks after each that the pieces on show equal those
 * drawn afresh from the slot grid. A difference means that an edit left a neighbour's piece with
 * an old shape or turn, so that the town would look different once loaded. Looks describes the
 * pieces before and after RedrawFromSlots, and the two descriptions are compared.
 */
#include "engine/core/random.h"
#include "placement/links/link_test.h"
#include "player/random_builder.h"

namespace hamletry {
namespace {

/// Crowds a few voxels with tiles and links, so that they keep getting in each other's way.
class RandomLinks : public LinkTest, public testing::WithParamInterface<int> {
protected:
    RandomStream random{static_cast<std::uint64_t>(GetParam())};

    void EditTile() {
        const Int3 at{random.Range(3, 8), random.Range(1, 4), random.Range(3, 8)};
        Play(fmt::format("tool {}", random.Pick(std::array{"stone", "stone", "large1", "large2", "random1"})));
        // Both corners of the box are the same, so one voxel is edited.
        player.SetBox(at, at, random.Chance(0.6f));
    }

    void EditLink() {
        const std::string tool = random.Pick(std::array{"ladder", "stairs", "balcony", "bridge", "door"});
        Player::Spot spot = RandomSpot(random, {3, 1, 3}, {7, 3, 7}, true);
        // A balcony hangs only at the foot of a side, so the height shift is forced to -1. That is
        // shift 0 on left and right faces and shift 1 on forward and back ones, which the
        // comparison gives as an index.
        if (tool == "balcony") spot.shift[spot.face.x == 0] = -1;
        const bool removing = random.Chance(0.2f);
        Play("tool " + tool);
        player.Click(spot, removing ? Player::Button::Right : Player::Button::Left);
        if (tool != "bridge") return;
        // A bridge needs a marker after the click; the last word, "right", is the mouse button
        // that removes.
        Play(fmt::format("marker {} {} {}", random.Pick(std::array{"bridge", "mini"}),
                         random.Pick(std::array{"forward", "right", "back", "left"}), removing ? "right" : ""));
    }

    /// Which way each slot's piece is turned, and what it shows.
    static std::vector<std::string> Looks() {
        std::vector<std::string> looks;
        for (const SmallGridPlacementBase* system : LinkSystems())
            for (const auto& [slot, piece] : system->placedGraphicsDict)
                looks.push_back(fmt::format("{} {} {} {}", slot, piece->name, piece->YawAngle(),
                                            piece->Get<MeshRenderer>()->GetMesh()->TriangleCount()));
        // Sorted because the set difference in the test needs sorted input, and the order of the
        // dictionaries may change with a redraw.
        std::ranges::sort(looks);
        return looks;
    }

    /// Loading draws every piece from the slots alone.
    static void RedrawFromSlots() {
        for (SmallGridPlacementBase* system : LinkSystems()) {
            // The keys are copied first, since UpdateGraphics may change the dictionary being
            // walked.
            std::vector<Int3> slots;
            for (const auto& entry : system->placedGraphicsDict) slots.push_back(entry.key);
            for (Int3 slot : slots) system->UpdateGraphics(slot);
        }
    }
};

TEST_P(RandomLinks, AlwaysLookAsTheyWouldWhenLoaded) {
    // The quay reaches one voxel beyond the edited area on each side, and a tower in the middle
    // offers walls from the start.
    Play("fill 2 0 2 8 0 8\n fill 5 1 5 5 3 5");
    for (int i = 0; i < 25; ++i) EditTile();
    for (int edit = 0; edit < 200 && !HasFailure(); ++edit) {
        random.Chance(0.15f) ? EditTile() : EditLink();
        const auto shown = Looks();
        RedrawFromSlots();
        std::vector<std::string> stale;
        // Keeps what is in only one of the two lists, so a piece whose look has changed is listed
        // twice, as it was and as it should be.
        std::ranges::set_symmetric_difference(shown, Looks(), std::back_inserter(stale));
        EXPECT_THAT(stale, testing::IsEmpty()) << "after edit " << edit;
        if (edit % 20 == 0) ExpectPiecesOnExactlyTheirSlots();
    }
}

// Seeds 1 to 4, as Range leaves out its end.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomLinks, testing::Range(1, 5));

}  // namespace
}  // namespace hamletry

/*
 * Edits a town at random from a fixed seed and checks after each round that grids and graphics
 * still agree. An edit either clicks an addon tool on a tile or adds or clears a box of tiles.
 * Nothing is reset between rounds, so each one tests the result of a longer history. The checks
 * come after the town has settled, since operations can finish some time after the request.
 */
#include "addons/addon_test.h"
#include "addons/columns/column_addon_system.h"
#include "addons/fences/fence_addon_system.h"
#include "addons/roofs/double_roof_graphical_piece.h"
#include "addons/roofs/roof_addon_system.h"
#include "addons/vegetation/small_vegetation_addon_system.h"
#include "content/town/block_types.h"
#include "engine/core/random.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using enum SlotData;
using testing::UnorderedElementsAreArray;

class RandomEdits : public AddonTest, public testing::WithParamInterface<int> {
protected:
    /// Mostly one building on one level, so that its tops grow wide enough for every kind of roof.
    void EditOnce() {
        const Int3 from = Origin + Int3(random.Range(0, 5), random.Pick(std::array{0, 0, 0, 1, 2}), random.Range(0, 5));
        const Int3 to = from + Int3(random.Range(0, 2), 0, random.Range(0, 2));
        // An addon needs a tile to stand on, so an edit that finds none falls through to a box of
        // tiles.
        if (random.Chance(0.3f) && TilePlacementSystem::TileExists(from)) {
            Play(fmt::format("tool {}\n{} {} {} {} {}", random.Pick(std::array{"ladder", "door", "stairs", "balcony"}),
                             random.Chance(0.7f) ? "click" : "rightclick", from.x, from.y, from.z,
                             random.Pick(std::array{"left", "right", "back", "forward"})));
        } else {
            const std::array others{"stone", "large2", "random1", "random2"};
            Play(fmt::format("tool {}", random.Chance(0.75f) ? "large1" : random.Pick(others)));
            // On the lowest level about half of the boxes build and half clear; above it about
            // three in four clear, which keeps tall stacks rare.
            player.SetBox(from, to, random.Chance(from.y == 1 ? 0.5f : 0.25f));
        }
    }

    static std::vector<Int3> VoxelsUnderSinglePieces() {
        std::vector<Int3> voxels;
        for (const auto* system : Scene::Root().GetAllInChildren<RoofAddonSystem>())
            for (const Object* piece : system->graphicsParent->Children())
                voxels.push_back(LevelEditorComponent::VoxelCoords(piece->Position() + Axis::Up));
        return voxels;
    }

    static std::vector<Int3> VoxelsUnderDoublePieces() {
        std::vector<Int3> voxels;
        for (const auto* piece : Scene::Root().GetAllInChildren<DoubleRoofGraphicalPiece>()) {
            // The centre of a piece over two voxels lies halfway between them: (5.5, 1, 7) rounds
            // to 5 and 6 along x but to 7 alone along z, which gives the voxels (5, 2, 7) and (6,
            // 2, 7).
            const Int3 low = glm::floor(piece->centerPoint), high = glm::ceil(piece->centerPoint);
            for (int x = low.x; x <= high.x; ++x)
                for (int z = low.z; z <= high.z; ++z) voxels.emplace_back(x, low.y + 1, z);
        }
        return voxels;
    }

    static void ExpectEveryPieceInItsPlace() {
        using namespace Blocks;
        EXPECT_THAT(VoxelsUnderSinglePieces(), UnorderedElementsAreArray(VoxelsHolding({SingleRoof, SlopeRoof})));
        EXPECT_THAT(VoxelsUnderDoublePieces(), UnorderedElementsAreArray(VoxelsHolding({DoubleRoof})));
        EXPECT_THAT(SlotsDrawnBy<ColumnAddonSystem>(), UnorderedElementsAreArray(SlotsHolding(Column)));
        EXPECT_THAT(SlotsDrawnBy<FenceAddonSystem>(), UnorderedElementsAreArray(SlotsHolding(Fence)));
        EXPECT_EQ(SlotsDrawnBy<SmallVegetationAddonSystem>().size(), SlotsHolding(Vegetation).size());
        // A roof's data lies in the voxel above the building that carries it, so the voxel below
        // must hold a building.
        for (const Int3 roof : VoxelsHolding({AnyRoof}))
            EXPECT_TRUE(VoxelGrid3By3::Holds(roof + Dir::Down, Blocks::AnyBuilding));
        for (const Int3 fence : SlotsHolding(Fence)) {
            EXPECT_TRUE(Grid3By3::Holds(fence + Dir::Down, SlotData::AnyBuilding));
            EXPECT_FALSE(VoxelGrid3By3::Holds(Grid3By3::VoxelOf(fence), AnyRoof));
        }
        EXPECT_EQ(Scene::Root().Find("Fence post"), nullptr) << "a fence fits none of the railings";
        EXPECT_EQ(CountErrorPieces(), 0);
    }

    RandomStream random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomEdits, LeaveEveryPieceInItsPlace) {
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int edit = 0; edit < 4; ++edit) EditOnce();
        Settle();
        ExpectEveryPieceInItsPlace();
    }
    Demolish();
    Settle();
    ExpectEveryPieceInItsPlace();
    // The comparison above accepts a leftover column that has both data and a piece, so their
    // absence is checked by itself.
    EXPECT_THAT(SlotsHolding(Column), testing::IsEmpty());
}
// The end of the range is excluded, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(1, 4));

}  // namespace
}  // namespace hamletry

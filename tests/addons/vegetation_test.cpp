/*
 * Checks that grass fills the free ground slots, grows in clusters, can be restored from its own
 * announcements and ignores records it cannot place. Grid contents and drawn pieces are counted
 * separately and must agree, since either could change without the other. The last test opens a
 * town of its own, because it swaps the list of kinds before any ground is laid.
 */
#include "addons/addon_test.h"
#include "addons/vegetation/small_vegetation_addon_system.h"

namespace hamletry {
namespace {

using enum SlotData;
using Plants = SmallVegetationAddonSystem;

class Grass : public AddonTest {
protected:
    // Needs grass at the slot, as the result of Find is dereferenced unchecked.
    static Object& PieceAt(Int3 slot) { return **Plants::Instance->placedGraphicsDict.Find(slot); }
    const Int3 slot = 3 * Origin;
};

TEST_F(Grass, CoversFreeStoneAndReturnsToIt) {
    // The edits build on each other. A house on the ground or a missing ground tile costs all 3 *
    // 3 = 9 slots of a voxel, 900 - 9 = 891, while a house one storey up costs only 4.
    const std::pair<const char*, int> edits[] = {{"wait 1", 900},
                                                 {"tool large1\nfill 5 1 5 5 1 5", 891},
                                                 {"clear 5 1 5 5 1 5", 900},
                                                 {"fill 5 2 5 5 2 5", 896},
                                                 {"clear 5 2 5 5 2 5\nclear 5 0 5 5 0 5", 891}};
    for (const auto& [edit, count] : edits) {
        Play(edit);
        Settle();
        EXPECT_EQ(std::ssize(SlotsHolding(Vegetation)), count) << edit;
        EXPECT_EQ(std::ssize(SlotsDrawnBy<Plants>()), count) << edit;
    }
}

TEST_F(Grass, GrowsInClustersOfSeveralKinds) {
    const auto& kinds = Plants::Instance->smallVegetationTypeDict;
    std::map<std::string, int> slots, besideTheirLike;
    for (const auto& [at, kind] : kinds) {
        ++slots[kind->name];
        besideTheirLike[kind->name] += kinds.contains(at + Dir::Right) && kinds.at(at + Dir::Right) == kind;
    }
    EXPECT_GE(slots.size(), 4u);
    for (const auto& [name, count] : slots)
        EXPECT_GT(besideTheirLike[name] * 900, count * count) << name << " is scattered no closer than by chance";
}

TEST_F(Grass, CanBePutBackAsItWasAnnounced) {
    std::function<void()> putBack;
    std::vector<Int3> removed;
    // Declared after the list it writes to, so the subscription ends before the list is destroyed.
    const Subscription onRemoved =
        Plants::OnGrassRemoved_EventWithData.Subscribe([&](Int3 at) { removed.push_back(at); });
    Write({slot}, SmallProps);
    EXPECT_EQ(removed, std::vector{slot});
    {
        const Subscription onAdded = Plants::OnGrassAdded_EventWithData.Subscribe(
            [&](int index, const std::string& name, Int3 at, Vec3 position, Vec3 rotation, Vec3 scale) {
                // Captured by copy, since the name arrives by reference and the call happens long
                // after the event.
                putBack = [=] {
                    Plants::Instance->ReplaceRandomGrassWithSpecific(index, name, at, position, rotation, scale);
                };
            });
        // Emptying the slot lets grass return and fills putBack. The listener ends with this
        // block, so the replacements below cannot overwrite it.
        Write({slot}, Empty);
    }
    const Mat4 announced = PieceAt(slot).LocalToWorld();
    const std::string announcedName = PieceAt(slot).name;

    Plants::Instance->ReplaceRandomGrassWithSpecific(5, "Shrub", slot, Vec3(1), Vec3(0, 45, 0), Vec3(2));
    ASSERT_EQ(PieceAt(slot).name, "Shrub");
    putBack();
    Settle();
    EXPECT_EQ(PieceAt(slot).name, announcedName);
    EXPECT_EQ(PieceAt(slot).LocalToWorld(), announced);
    EXPECT_EQ(SlotsDrawnBy<Plants>().size(), 900u);
}

TEST_F(Grass, IgnoresASavedPieceThatItCannotPlace) {
    const Object* before = &PieceAt(slot);
    // Each record has a single flaw: an index below or beyond the range, an unknown kind, or a
    // slot one above the grass. Index 5 with "Shrub" is accepted in the test before.
    const std::tuple<int, std::string, Int3> records[] = {
        {-1, "Shrub", slot}, {99, "Shrub", slot}, {5, "Cactus", slot}, {5, "Shrub", slot + Dir::Up}};
    for (const auto& [index, name, at] : records)
        Plants::Instance->ReplaceRandomGrassWithSpecific(index, name, at, Vec3(0), Vec3(0), Vec3(1));
    EXPECT_EQ(&PieceAt(slot), before);
    EXPECT_EQ(SlotsDrawnBy<Plants>().size(), 900u);
}

TEST(GrassOfAKindWithoutTemplates, IsReportedAndLeftOut) {
    // The system keeps its address, so it is static to outlive the test.
    static const VegetationTypeSO moss{"Moss"};
    Player player;
    player.OpenNewTown();
    Plants::Instance->smallVegetations = {&moss};
    player.SetBox({5, 0, 5}, {5, 0, 5}, true);
    EXPECT_THAT(player.Errors(), testing::Contains("No graphics found for Moss"));
    // The slot lies directly on the new ground tile: 3 * 5 across and 3 * (0 + 1) up.
    EXPECT_EQ(Grid3By3::GetData({15, 3, 15}), Empty);
}

}  // namespace
}  // namespace hamletry

/*
 * Builds small towns from letter plans and compares three views of the roofs over them: the block
 * types stored one voxel above the houses, the names of the wide pieces in the scene, and the
 * height of the tile triangles over a point. The fixture supplies these three measures, and the
 * tests change the town through tool scripts or direct slot writes and measure again. Tool, blocks
 * and buildings carry over from one script to the next within a test, so the order of the edits
 * matters.
 */
#include <map>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "addons/addon_test.h"
#include "addons/roofs/double_roof_creator.h"
#include "addons/roofs/roof_addon_system.h"
#include "characters/navigation/pathfinding_system.h"
#include "content/kit/paint.h"
#include "content/town/block_types.h"
#include "engine/render/mesh_renderer.h"

namespace hamletry {
namespace {

using enum SlotData;

class Roofs : public AddonTest {
protected:
    using Pieces = std::map<std::string, int>;

    /// What lies on the first storey of a plan: 's'ingle, '/' for slope, 'D'ouble or '.' for nothing.
    static Plan RoofsOver(Plan plan) {
        // The lookup with at() throws on a block type that is not listed, so an unexpected block
        // ends the test instead of passing as a letter.
        const std::map<BlockType, char> letters{
            {Blocks::SingleRoof, 's'}, {Blocks::SlopeRoof, '/'}, {Blocks::DoubleRoof, 'D'}, {Blocks::Empty, '.'}};
        // Only '#' is looked up. Spaces and '2' stay as they are, so the result can be compared
        // with a plan that still contains them: "2#" comes back as "2s" when a single roof lies on
        // the house.
        for (int z = 0; z < std::ssize(plan); ++z)
            for (int x = 0; x < std::ssize(plan[z]); ++x)
                if (plan[z][x] == '#') plan[z][x] = letters.at(VoxelGrid3By3::GetData(Origin + Int3(x, 1, z)));
        return plan;
    }

    static Pieces WidePieces() {
        Pieces pieces;
        // Children are counted rather than pieces, so graphics that a piece failed to drop when it
        // changed kind show up as a surplus entry.
        for (const auto* piece : Scene::Root().GetAllInChildren<DoubleRoofGraphicalPiece>())
            for (const Object* graphics : piece->Owner().Children()) ++pieces[graphics->name];
        return pieces;
    }

    /// How high the lowest tiles or slates are over a point of the first storey's top; negative where there are none.
    static float TilesAbove(Vec3 point) {
        // A negative value means no hit yet. It is also what the caller gets when no tile is
        // found, which is why callers test for > 0 or < 0.
        float lowest = -1;
        for (const auto* system : Scene::Root().GetAllInChildren<RoofAddonSystem>()) {
            for (const auto* renderer : system->Owner().GetAllInChildren<MeshRenderer>()) {
                if (glm::distance(renderer->Owner().Position(), point) > 5) continue;
                const Mesh& mesh = *renderer->GetMesh();
                // The ray is cast in the piece's own space, so the vertices can be used
                // untransformed. The height found equals the world height only while the piece is
                // neither scaled nor tilted, so measure after a roof has finished growing.
                const Vec3 from = renderer->Owner().InverseTransformPoint(point);
                for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]]; };
                    // The first corner's pattern decides for the whole triangle. Triangles with
                    // other brushes are ignored, so only tiles and slates count as roof.
                    const auto brush = static_cast<Brush>(corner(0).pattern);
                    Vec2 where;
                    float height = 0;
                    if ((brush == Brush::RoofTiles || brush == Brush::Slates) &&
                        glm::intersectRayTriangle(from, Axis::Up, corner(0).position, corner(1).position,
                                                  corner(2).position, where, height))
                        lowest = lowest < 0 ? height : std::min(lowest, height);
                }
            }
        }
        return lowest;
    }

    /// Wherever two roofed voxels meet, their tiles must stand at one height.
    static void ExpectSeamless(const Plan& roofs) {
        // Rows may differ in length, so a position past the end of a row or of the plan counts as
        // not roofed. Negative positions are not checked: callers only step right and forward from
        // a valid one.
        const auto roofed = [&](Int3 at) {
            return at.z < std::ssize(roofs) && at.x < std::ssize(roofs[at.z]) &&
                   std::string_view("s/D").find(roofs[at.z][at.x]) != std::string_view::npos;
        };
        for (Int3 at(0); at.z < std::ssize(roofs); ++at.z) {
            for (at.x = 0; at.x < std::ssize(roofs[at.z]); ++at.x) {
                if (!roofed(at)) continue;
                // Voxels are 3 units wide, so half of that leads from the centre to the top face,
                // and again sideways to the border between two voxels.
                const Vec3 middle = LevelEditorComponent::VoxelPosition(Origin + at) + 1.5f * Axis::Up;
                EXPECT_GT(TilesAbove(middle + Vec3(0.3f, 0, 0.2f)), 0) << fmt::format("{}", at);
                // Two of the four directions are enough, since the pair to the left or behind was
                // already compared from the other voxel.
                for (const Int3 side : {Dir::Right, Dir::Forward}) {
                    if (!roofed(at + side)) continue;
                    for (const float along : {-1.1f, 0.1f, 1.1f}) {
                        // Swapping x and z of the side gives the direction along the border. For
                        // Right, (1, 0, 0), the three points are spread along z, and each is
                        // measured 0.01 units before and behind the border.
                        const Vec3 seam = middle + 1.5f * Vec3(side) + along * Vec3(side.z, 0, side.x);
                        const float near = TilesAbove(seam - 0.01f * Vec3(side));
                        EXPECT_GT(near, 0) << fmt::format("{}", seam);
                        EXPECT_NEAR(near, TilesAbove(seam + 0.01f * Vec3(side)), 0.05f) << fmt::format("{}", seam);
                    }
                }
            }
        }
    }
};

TEST_F(Roofs, FollowTheShapeOfTheTopAndMeetWithoutAStep) {
    const std::string end = "Wide roof end", mid = "Straight wide roof";
    // Each wide piece covers two voxels across the ridge, but a lone piece, bend, fork or crossing
    // covers a square of four. Two by five thus needs 2 ends and 3 straight pieces, 5 * 2 = 10
    // voxels; the wide L has one bend, 2 ends and one straight piece, 4 + 3 * 2 = 10. A '.' is a
    // house that is built but must stay without a roof.
    const struct {
        const char* name;
        Plan roofs;
        Pieces widePieces;
    } cases[] = {
        {"lone house", {"s"}},
        {"row", {"sss"}},
        {"L, T and plus", {" s   ", "sssss", " s s ", "ss   "}},
        {"lean-to", {"2/ss"}},
        {"between two walls", {"2s2"}},
        {"in a corner", {"2/", " 2"}},
        {"round a tower", {"/// ", "/2/s", "/// "}},
        {"two by two", {"DD", "DD"}, {{"Lone wide roof", 1}}},
        {"two by five", {"DDDDD", "DDDDD"}, {{end, 2}, {mid, 3}}},
        {"wide L", {"DDDD", "DDDD", "  DD"}, {{"Wide roof bend", 1}, {end, 2}, {mid, 1}}},
        {"wide T", {"DDDD", "DDDD", " DD "}, {{"Wide roof fork", 1}, {end, 3}}},
        {"wide plus", {" DD ", "DDDD", "DDDD", " DD "}, {{"Wide roof crossing", 1}, {end, 4}}},
        {"wide U round a tower", {"DD2DD", "DDDDD", "DDDDD"}, {{"Wide roof bend", 2}, {end, 2}, {mid, 1}}},
        {"three by three", {"...", "...", "..."}},
        {"blocks that share a corner", {".. ", "...", " .."}},
        {"a ridge that bends twice", {"... ", "....", " ..."}},
        {"wide and narrow mixed", {"...", ".. "}},
    };
    for (const char* tool : {"tool large1", "tool large2"}) {
        Play(tool);
        for (const auto& [name, roofs, widePieces] : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", tool, name));
            Plan plan = roofs;
            // The plan to build is derived from the expected roofs: "2/ss" becomes "2###". Only
            // spaces and towers survive.
            for (std::string& row : plan)
                std::ranges::replace_if(
                    row, [](char letter) { return letter != ' ' && letter != '2'; }, '#');
            Build(plan);
            EXPECT_EQ(RoofsOver(plan), roofs);
            EXPECT_EQ(WidePieces(), widePieces);
            ExpectSeamless(roofs);
            Demolish();
        }
    }
}

TEST_F(Roofs, KeepNothingOfTheirEarlierShape) {
    const std::string end = "Wide roof end", mid = "Straight wide roof", lone = "Lone wide roof";
    // Each edit works on what the previous ones left. Stone over the row z = 7 splits the five
    // rows into two squares, hence two lone pieces; once it and the rows 5 and 6 are gone, three
    // rows remain with 2 ends and one straight piece. The last edit leaves a strip one voxel wide,
    // which has no wide piece.
    const std::pair<const char*, Pieces> edits[] = {
        {"tool large1\nfill 5 1 5 6 1 6", {{lone, 1}}},
        {"fill 5 1 7 6 1 9", {{end, 2}, {mid, 3}}},
        {"fill 7 1 5 7 1 6", {{"Wide roof bend", 1}, {end, 2}, {mid, 2}}},
        {"clear 7 1 5 7 1 6\ntool stone\nfill 5 2 7 6 2 7", {{lone, 2}}},
        {"clear 5 2 7 6 2 7\nclear 5 1 5 6 1 6", {{end, 2}, {mid, 1}}},
        {"clear 5 1 7 5 1 9", {}},
    };
    for (const auto& [edit, pieces] : edits) {
        Play(edit);
        Settle();
        EXPECT_EQ(WidePieces(), pieces) << edit;
    }
}

TEST_F(Roofs, ChangeTheGraphicsOfAPieceThatChangesKind) {
    Play("tool large1");
    Build({"###", "###"});
    auto& creator = The<DoubleRoofCreator>();
    // This is the point between the voxels (6, 1, 5) and (6, 1, 6), the middle of a roof three
    // voxels long.
    const Vec3 middle(6, 1, 5.5f);
    // Without its neighbour to the right, the middle piece must become an end although Init is
    // told Mid_Piece. With the two untouched ends that makes three; a straight piece left behind
    // would add a second name.
    creator.all2VoxelCenterPoints.Remove(middle + Axis::Right);
    creator.doubleRoof2VoxelCenterPointsDict[middle]->Init(DoubleRoofCreator::RoofType::Mid_Piece, middle, creator);
    Settle();
    EXPECT_EQ(WidePieces(), (Pieces{{"Wide roof end", 3}}));
}

TEST_F(Roofs, GiveWayWhilePeopleCanReachTheTop) {
    // Three slots make up a voxel along each axis, so this is the topmost layer of the first
    // house, in its middle column at the back edge. The other positions are offsets from it.
    const Int3 top = 3 * Origin + Int3(1, 2, 0);
    const struct {
        const char* name;
        std::vector<Int3> slots;
        SlotData kind;
    } cases[] = {{"ladder", LadderBehind(Origin), Ladder_Back},
                 {"bridge", {top + Dir::Back}, Bridge},
                 {"prop", {top + Dir::Up}, SmallProps},
                 {"balcony", {top + Int3(-2, 1, -1)}, Balcony}};
    Play("tool large1");
    const Plan plan{"###"};
    Build(plan);
    // Each obstacle touches only the first house, yet the whole row must lose its roof, and regain
    // it when the slots are emptied. The height is therefore probed over the third house.
    for (const auto& [name, slots, kind] : cases) {
        SCOPED_TRACE(name);
        Write(slots, kind);
        EXPECT_EQ(RoofsOver(plan), Plan{"..."});
        EXPECT_LT(TilesAbove(Vec3(top) + Vec3(6.3f, 1, 1.2f)), 0);
        Write(slots, Empty);
        EXPECT_EQ(RoofsOver(plan), Plan{"sss"});
    }

    // The stone hangs two voxels above the third house and leaves the voxel between empty, which
    // is what puts columns on the top.
    Play("tool stone\nfill 7 3 5 7 3 5");
    EXPECT_EQ(RoofsOver(plan), Plan{"..."}) << "columns stand on the top";
    // An upper storey on the third house takes it out of the row. The checks from here on read
    // only the first two, where the second now leans against a wall.
    Play("clear 7 3 5 7 3 5\ntool large1\nfill 7 2 5 7 2 5");
    EXPECT_EQ(RoofsOver({"##"}), Plan{"s/"});
    Play("tool door\nclick 7 2 5 left");
    EXPECT_EQ(RoofsOver({"##"}), Plan{".."}) << "a door opens onto the top";
    Play("rightclick 7 2 5 left");
    EXPECT_EQ(RoofsOver({"##"}), Plan{"s/"});
}

TEST_F(Roofs, GiveWayOnlyToABalconyThatTouchesTheTop) {
    // The tower meets the house only at a corner. Both clicks hit the back of its upper storey,
    // over the voxel beside the house, and differ only in the first of the two last numbers.
    Play("tool large2\nfill 6 1 6 6 2 6\ntool balcony\nclick 6 2 6 back 0 -1\ntool large1");
    Build({"#"});
    EXPECT_EQ(RoofsOver({"#"}), Plan{"s"});
    Play("tool balcony\nclick 6 2 6 back -1 -1");
    EXPECT_EQ(RoofsOver({"#"}), Plan{"."});
    Play("tool stone\nfill 6 1 5 6 1 5");
    EXPECT_EQ(RoofsOver({"#"}), Plan{"s"}) << "grass has taken the balcony's place";
}

TEST_F(Roofs, DrawTheirEavesInWhileAnotherTileTouchesThem) {
    // The row's outer wall stands at x = 15, so x = 14.75 lies a quarter of a unit outside it, at
    // the height of the top. Tiles found there can only be eaves.
    const auto overhangsAt = [](int z) { return TilesAbove({14.75f, 6, 3 * z + 1.4f}) > 0; };
    Play("tool large1");
    Build({"##", "##"});
    Play("tool stone\nfill 4 1 5 4 1 5\nwait 1");
    EXPECT_FALSE(overhangsAt(5));
    EXPECT_TRUE(overhangsAt(6));
    Play("clear 4 1 5 4 1 5\nwait 1");
    EXPECT_TRUE(overhangsAt(5));
}

TEST_F(Roofs, SpringUpOnlyWhereNoneStood) {
    const auto& roofs = The<RoofAddonSystem>();
    // Find is dereferenced unchecked, so a roof must already stand at the voxel.
    const auto heightOver = [&](Int3 voxel) { return (*roofs.placedGraphicsDict.Find(voxel))->Owner().LocalScale().y; };
    Play("tool large1");
    Build({"#"});
    Play("fill 6 1 5 6 1 5");
    // No time is given between the edit and these two checks. The old roof must be at full height
    // although its neighbourhood changed, while the new one is still growing.
    EXPECT_EQ(heightOver({5, 2, 5}), 1);
    EXPECT_LT(heightOver({6, 2, 5}), 1);
    Settle();
    EXPECT_EQ(heightOver({6, 2, 5}), 1);
}

TEST_F(Roofs, OfRandomBuildingsGiveWayAlsoToWhatStandsOnTheEdgeNextDoor) {
    Play("tool random1");
    Build({"##2", "## "});
    EXPECT_EQ(RoofsOver({"##2", "## "}), (Plan{"ss2", "ss "}));
    // The ladder stays for the rest of the test, so the first letter of each later plan remains
    // '.'.
    Write(LadderBehind(Origin), Ladder_Back);
    EXPECT_EQ(RoofsOver({"##2", "## "}), (Plan{".s2", "ss "})) << "a ladder's own house only";
    const Plan plan{"##2", "###"};
    // The barrel stands on the edge towards x = 7. Once a house is built there, both the barrel's
    // house and the new one must do without a roof, unlike with the ladder.
    Play("tool prop barrel\nclick 6 1 6 up 1 0\ntool random1\nfill 7 1 6 7 1 6");
    EXPECT_EQ(RoofsOver(plan), (Plan{".s2", "s.."})) << "a house built beside the barrel";
    Play("tool prop barrel\nrightclick 6 1 6 up 1 0");
    EXPECT_EQ(RoofsOver(plan), (Plan{".s2", "sss"}));
    Play("click 6 1 6 up 1 0");
    EXPECT_EQ(RoofsOver(plan), (Plan{".s2", "s.."})) << "a barrel put beside a house";
    // The stone hangs above the house at x = 7, and the house at x = 6 loses its roof as well.
    Play("rightclick 6 1 6 up 1 0\ntool stone\nfill 7 3 6 7 3 6");
    EXPECT_EQ(RoofsOver(plan), (Plan{".s2", "s.."})) << "columns under a raised neighbour";
    Play("clear 7 3 6 7 3 6");
    EXPECT_EQ(RoofsOver(plan), (Plan{".s2", "sss"}));
}

TEST_F(Roofs, CloseTheTopToPeople) {
    Play("tool large2");
    Build({"## #", "##", "##"});
    player.Wait(1);
    int floors = 0;
    for (const auto& [slot, block] : PathfindingSystem::Instance->RegisteredBlocks) {
        // Slot layer 6 is 3 * 2, the lowest layer of the voxels on top of the first storey.
        if (slot.y != 6) continue;
        ++floors;
        EXPECT_FALSE(block.AllowsDirection(NavDirection::Forward)) << fmt::format("{}", slot);
    }
    // Seven houses with 3 by 3 slots each. The count also keeps the loop from passing because it
    // found no floor at all.
    EXPECT_EQ(floors, 7 * 9);
}

}  // namespace
}  // namespace hamletry

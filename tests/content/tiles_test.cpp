/*
 * Places and removes tiles through the generators and the level editor, then judges the pieces
 * that are drawn. Surface gathers the triangles below an object in world space and casts rays at
 * them, and ExpectClosed uses it to look for gaps round a voxel. Other tests describe the pieces
 * as sorted strings to compare two ways of building, watch which renderers change, or follow a
 * bounce over time. An edit is drawn later than it is made, so the tests advance the player before
 * they look.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include <set>

#include <fmt/format.h>
#include <glm/gtx/intersect.hpp>

#include "addons/walls/wall_decoration_system.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "support/town_test.h"
#include "world/editor/level_editor_component.h"
#include "world/grids/grid_3by3.h"
#include "world/tiles/marching_cubes_generator.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

/// The triangles drawn on and below an object, as they lie in the world.
class Surface {
public:
    // The corners are stored as they lie now, so a Surface must be made anew after an edit.
    explicit Surface(const Object& root) {
        for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) Add(*renderer);
    }

    /// How far a ray gets; nothing if it passes through, or meets the back of a face.
    std::optional<float> Cast(Vec3 from, Vec3 direction) const {
        // This is also the reach of the ray: a hit farther off counts as none.
        float nearest = 1000;
        bool fromTheFront = false;
        for (const auto& [a, b, c] : triangles) {
            Vec2 place;
            float distance = 0;
            // The triangle may lie behind the start of the ray, where the distance comes out
            // negative.
            if (!glm::intersectRayTriangle(from, direction, a, b, c, place, distance) || distance < 0) continue;
            // Where two faces lie back to back, the one that is drawn counts.
            const bool front = glm::dot(glm::cross(b - a, c - a), direction) < 0;
            // A front face is taken as 0.001 nearer. With a front and a back both at 2, the values
            // are 1.999 and 2, so the front wins in either order. The result keeps this offset,
            // which the tolerance of 0.003 in ExpectClosed has room for.
            if (distance - 0.001f * front >= nearest) continue;
            nearest = distance - 0.001f * front;
            fromTheFront = front;
        }
        return fromTheFront ? std::optional(nearest) : std::nullopt;
    }

private:
    void Add(const MeshRenderer& renderer) {
        const Object& object = renderer.Owner();
        // A doomed piece can still be found in the tree; counted here, it could hide a gap that
        // its removal leaves.
        if (object.IsDoomed()) return;
        const Mesh& mesh = *renderer.GetMesh();
        // A mirroring transform reverses the winding, on which the front test in Cast depends.
        // With flip 1 the corners are taken as 0, 2, 1, which turns them back.
        const int flip = glm::determinant(object.LocalToWorld()) < 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) {
                return object.TransformPoint(mesh.vertices[mesh.indices[i + n]].position);
            };
            triangles.push_back({corner(0), corner(1 + flip), corner(2 - flip)});
        }
    }

    std::vector<std::array<Vec3, 3>> triangles;
};

class Tiles : public TownTest {
protected:
    // The tests rely on the order of this array: 0 to 2 are cast to MarchingCubesGenerator, and 3
    // and 4 belong to the random styles 1 and 2.
    static TileGeneratorBase& Generator(int index) {
        return *TilePlacementSystem::Instance->tileGeneratorsArray[index];
    }

    // The three coordinates are drawn separately, so the points fill a cube of half-width `reach`,
    // not a ball.
    Vec3 Scatter(float reach) {
        return reach * Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    }

    /// From the middle of every open side, rays towards the tile must meet it, and level with its boundary.
    void ExpectClosed(const Surface& surface, Int3 voxel, const std::function<bool(Int3)>& isFilled) {
        const Vec3 middle = LevelEditorComponent::VoxelPosition(voxel);
        for (const Int3 side : {Dir::Up, Dir::Down, Dir::Forward, Dir::Back, Dir::Left, Dir::Right}) {
            // A side shared with a filled voxel lies inside the building and need not be drawn.
            if (isFilled(voxel + side)) continue;
            // `across` keeps the two axes that lie in the side: for up, (0, 1, 0) gives (1, 0, 1).
            const Vec3 outward(side), across = 1.f - glm::abs(outward);
            // The face lies 1.5 from the middle, so a ray from 1.7 travels 0.2. The sideways shift
            // keeps it off the exact middle, where edges of triangles may meet, and a miss becomes
            // 9, far outside the tolerance.
            const auto straight = surface.Cast(middle + 1.7f * outward + across * Vec3(0.11f, 0.07f, 0.13f), -outward);
            EXPECT_NEAR(straight.value_or(9), 0.2f, 0.003f) << fmt::format("side {} of {}", side, voxel);
            for (int i = 0; i < 3; ++i) {
                const Vec3 from = middle + 3.f * outward + Scatter(0.5f);
                // The target is 0.2 behind the face and at most 1.35 to either side, short of the
                // edge at 1.5, so the ray has to cross the face on its way.
                const Vec3 to = middle + 1.3f * outward + across * Scatter(1.35f);
                EXPECT_TRUE(surface.Cast(from, glm::normalize(to - from)))
                    << fmt::format("a gap from {} to {}", from, to);
            }
        }
    }

    // The fixture is made anew for each test, so each starts from the same seed and a failure can
    // be repeated.
    RandomStream random{5};
};

TEST_F(Tiles, JoinWithoutAGapInAllCornerCases) {
    for (int kind = 0; kind < 3; ++kind) {
        auto& generator = static_cast<MarchingCubesGenerator&>(Generator(kind));
        for (int configuration = 1; configuration < 256; ++configuration) {
            SCOPED_TRACE(fmt::format("{}, case {:08b}", generator.Owner().name, configuration));
            for (int corner = 0; corner < 8; ++corner) {
                // Bit 0 of the corner is x, bit 1 is y and bit 2 is z. Configuration 5 fills
                // corners 0 and 2, at (0, 0, 0) and (0, 1, 0).
                const Int3 voxel(corner & 1, corner >> 1 & 1, corner >> 2);
                // The tiles of the previous configuration still stand, so all eight corners are
                // set again, even where a tile is already placed or already absent.
                configuration >> corner & 1 ? generator.PlaceTile(voxel, {}) : generator.RemoveTile(voxel, {});
            }
            player.Step();
            const Surface surface(*generator.Owner().Find("Graphics Parent"));
            for (const Int3 voxel : generator.placedTilesDict)
                ExpectClosed(surface, voxel, [&](Int3 at) { return generator.placedTilesDict.contains(at); });
        }
    }
}

TEST_F(Tiles, HeldCornersAreDrawnAtTheReleaseAsTheyWouldHaveBeenAtEachTile) {
    auto& generator = static_cast<MarchingCubesGenerator&>(Generator(0));
    const Object& graphics = *generator.Owner().Find("Graphics Parent");
    // How a piece is turned is drawn at random.
    const auto pieces = [&] {
        // A multiset, so that two equal pieces in one place are not taken for one.
        std::multiset<std::string> seen;
        for (const Object* piece : graphics.Children())
            if (!piece->IsDoomed()) seen.insert(fmt::format("{} {}", piece->name, piece->Position()));
        return seen;
    };
    // A stair of three steps with a notch, and a lone voxel that comes and goes.
    const auto build = [&] {
        // Columns of height 1, 2 and 3 stand at x 4, 5 and 6, two deep: twelve voxels, of which
        // the notch takes one from the foot of the middle column.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y <= x; ++y)
                for (int z = 0; z < 2; ++z) generator.PlaceTile({4 + x, y, 4 + z}, {});
        generator.RemoveTile({5, 0, 5}, {});
        generator.PlaceTile({9, 0, 9}, {});
        generator.RemoveTile({9, 0, 9}, {});
        player.Step();
    };
    const auto clear = [&] {
        // The voxels are copied first, because RemoveTile changes the set that is being walked.
        for (const Int3 voxel : std::vector(generator.placedTilesDict.begin(), generator.placedTilesDict.end()))
            generator.RemoveTile(voxel, {});
        player.Step();
    };
    build();
    const auto drawn = pieces();
    ASSERT_THAT(drawn, testing::SizeIs(testing::Gt(10)));
    clear();
    ASSERT_THAT(pieces(), testing::IsEmpty());

    // From here until Release tiles are placed but not drawn, not even by the step that ends
    // `build`.
    MarchingCubesGenerator::Hold hold;
    build();
    EXPECT_THAT(pieces(), testing::IsEmpty());
    hold.Release();
    player.Step();
    EXPECT_EQ(pieces(), drawn);

    // Once released, a tile is drawn as it comes.
    clear();
    build();
    EXPECT_EQ(pieces(), drawn);
}

TEST_F(Tiles, RandomBuildingsFillTheirVoxelsAtEveryHeight) {
    const std::pair<const char*, const char*> settings[] = {
        {"on a terrace", "tool stone\nfill 5 0 5 6 0 5\nfill 5 1 5 6 1 5"},
        {"on a large building", "tool large1\nfill 5 1 5 5 1 5"},
        {"in the air", ""},
    };
    for (const int style : {1, 2})
        for (const auto& [where, ground] : settings) {
            Play(fmt::format("new\n{}\ntool random{}", ground, style));
            for (int top = 2; top <= 7; ++top) {
                SCOPED_TRACE(fmt::format("style {}, {}, {} high", style, where, top - 1));
                // One voxel is added on top of those from the pass before, so the tower is checked
                // at heights 1 to 6 while it grows.
                player.SetBox({5, top, 5}, {5, top, 5}, true);
                player.Step();
                const Surface surface(*Generator(2 + style).Owner().Find("Graphics Parent"));
                for (int y = 2; y <= top; ++y)
                    ExpectClosed(surface, {5, y, 5}, [&](Int3 at) {
                        // A voxel equals its clamped self only inside the tower. The ground at (5,
                        // 1, 5) clamps to (5, 2, 5) and so counts as open: the underside must be
                        // closed even where the tower stands on something.
                        return at == glm::clamp(at, {5, 2, 5}, {5, top, 5});
                    });
            }
        }
}

TEST_F(Tiles, ATallHouseLooksTheSameHoweverItGrew) {
    const auto looks = [&] {
        std::multiset<std::string> seen;
        const Object& graphics = *Generator(3).Owner().Find("Graphics Parent");
        for (const MeshRenderer* renderer : graphics.GetAllInChildren<MeshRenderer>()) {
            const Object& piece = renderer->Owner();
            // Rounding makes 4.4999 and 4.5001 both read 4.5, so small float differences do not
            // matter. The mesh is told by its address, so equal pieces must share one mesh object.
            if (!piece.IsDoomed())
                seen.insert(fmt::format("{} {} {} {}", piece.name, glm::round(piece.Position() * 100.f) / 100.f,
                                        std::round(piece.YawAngle()), fmt::ptr(renderer->GetMesh().get())));
        }
        return seen;
    };
    const auto setTile = [&](Int3 voxel, bool filled) {
        LevelEditorComponent::Instance->SetTileContents(voxel, filled);
        // The queue is run dry after each edit, so that the next one meets a settled house.
        player.RunUntilQueueIsEmpty();
        player.Step();
    };
    // The second fill puts a row of stone at x 4 beside the lowest voxel of the house, which
    // therefore has a neighbour on one side.
    const std::string terrace = "tool stone\nfill 4 0 4 6 0 6\nfill 4 1 4 4 1 6\ntool random1";
    // Laid from the top down, the house moves down a voxel at each tile, and is built anew every time.
    Play("new\n" + terrace);
    for (int y = 12; y >= 1; --y) setTile({5, y, 5}, true);
    const auto built = looks();
    ASSERT_THAT(built, testing::SizeIs(testing::Gt(12)));

    Play("new\n" + terrace + "\nfill 5 1 5 5 12 5");
    EXPECT_EQ(looks(), built) << "grown from the ground up";
    setTile({5, 12, 5}, false);
    setTile({5, 12, 5}, true);
    EXPECT_EQ(looks(), built) << "its top taken off and put back";
    // The selected tool decides what SetTileContents builds: the cover is of another kind, and
    // random1 must be chosen again before a voxel of the house is put back.
    Play("tool large1");
    setTile({5, 13, 5}, true);
    EXPECT_NE(looks(), built) << "covered";
    setTile({5, 13, 5}, false);
    Play("tool random1");
    // Without voxel 6 the twelve fall into parts of five and six, which must join again into the
    // same pieces.
    setTile({5, 6, 5}, false);
    setTile({5, 6, 5}, true);
    Play("tool stone");
    setTile({6, 1, 6}, true);
    setTile({6, 1, 6}, false);
    EXPECT_EQ(looks(), built) << "covered and cleared, split and joined, and a neighbour come and gone";
}

/// Notes the pieces that are changed or moved, as the renderer hears of them.
class ChangedPieces : private MeshRenderer::Observer {
public:
    ChangedPieces() {
        // There is one observer slot, and the destructor empties it, so two of these must not live
        // at once.
        MeshRenderer::observer = this;
        // Pieces that already stand need this first reading too, or their next move would go
        // unannounced.
        for (const MeshRenderer* renderer : Scene::Root().GetAllInChildren<MeshRenderer>()) {
            before.insert(renderer);
            OnShown(*renderer);
        }
    }
    ~ChangedPieces() override { MeshRenderer::observer = nullptr; }

    /// Of the pieces below `root` that were there before and still are, those that changed and those that did not.
    std::pair<std::vector<const Object*>, std::vector<const Object*>> Kept(const Object& root) const {
        std::pair<std::vector<const Object*>, std::vector<const Object*>> kept;
        for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>())
            if (before.contains(renderer) && !renderer->Owner().IsDoomed())
                (changed.contains(renderer) ? kept.first : kept.second).push_back(&renderer->Owner());
        return kept;
    }

private:
    // As the renderer does: a piece announces its next move once its place has been read.
    void OnShown(const MeshRenderer& renderer) override { renderer.Owner().LocalToWorld(); }
    void OnChanged(const MeshRenderer& renderer) override {
        changed.insert(&renderer);
        renderer.Owner().LocalToWorld();
    }
    // If the address stayed, a new renderer made at the same place in memory would pass for an old
    // piece.
    void OnHidden(const MeshRenderer& renderer) override { before.erase(&renderer); }

    // `changed` may also hold pieces that are new or gone, which is why Kept asks `before` first.
    std::set<const MeshRenderer*> before, changed;
};

TEST_F(Tiles, AStoreyPutOnATallHouseOrTakenOffItLeavesTheStoreysBelowWhereTheyStand) {
    Play("tool stone\nfill 4 0 4 6 0 6\ntool random1\nfill 5 1 5 5 11 5\nwait 1");
    const Object& houses = *Generator(3).Owner().Find("Graphics Parent");
    const float below = LevelEditorComponent::VoxelPosition({5, 9, 5}).y;
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "put on" : "taken off");
        // Made inside the loop, so that putting on and taking off are each measured against the
        // house as it stood just before.
        const ChangedPieces pieces;
        LevelEditorComponent::Instance->SetTileContents({5, 12, 5}, filled);
        player.RunUntilQueueIsEmpty();
        player.Wait(0.5f);
        const auto [changed, unchanged] = pieces.Kept(houses);
        // Without enough untouched pieces, the loop below could pass for having nothing to look
        // at.
        EXPECT_GE(unchanged.size(), 9u);
        for (const Object* piece : changed) EXPECT_GT(piece->Position().y, below) << piece->name;
    }
}

TEST_F(Tiles, BounceInAndShrinkAway) {
    for (int kind = 0; kind < 5; ++kind)
        for (const bool filled : {true, false}) {
            const Object& generator = Generator(kind).Owner();
            SCOPED_TRACE(generator.name);
            TilePlacementSystem::Instance->SelectTileSystem(Generator(kind).tileType);
            LevelEditorComponent::Instance->SetTileContents({5, 1, 5}, filled);
            // Growth is looked at after two steps, when the piece overshoots to about 1.25.
            // Shrinking is looked at after eleven, when a height from 0.05 to 0.95 will do.
            player.Step(filled ? 2 : 11);
            ASSERT_TRUE(generator.Find("Bounce"));
            EXPECT_NEAR(generator.Find("Bounce")->LocalScale().y, filled ? 1.25f : 0.5f, filled ? 0.1f : 0.45f);
            player.Wait(0.5f);
            EXPECT_FALSE(generator.Find("Bounce"));
        }
}

TEST_F(Tiles, AnyEditsInAnyOrderLeaveSoundSidesAndClearAway) {
    player.Wait(1);
    const int emptyTown = Scene::ObjectCount();
    for (int round = 0; round < 120; ++round) {
        for (int edit = random.Range(1, 5); edit > 0; --edit) {
            TilePlacementSystem::Instance->SelectTileSystem(Generator(random.Range(0, 5)).tileType);
            const Int3 voxel{random.Range(0, 4), random.Range(0, 4), random.Range(0, 3)};
            LevelEditorComponent::Instance->SetTileContents(voxel, random.Chance(0.65f));
        }
        // Few steps or none may pass here, so new edits also fall on tiles that are still being
        // worked on.
        player.Step(random.Range(0, 12));
        if (round % 10 != 9) continue;
        player.RunUntilQueueIsEmpty();
        ASSERT_EQ(std::ssize(WallDecorationSystem::PlacedWallsDictGlobal), TilePlacementSystem::TileCount());
        // A voxel spans three cells each way, and 3 * voxel + 1 is its middle. For voxel (2, 0, 1)
        // that is (7, 1, 4), and the cell on its upper side is (7, 2, 4).
        for (const auto& [voxel, group] : WallDecorationSystem::PlacedWallsDictGlobal)
            for (const Int3 side : LevelEditorComponent::Neighbours)
                EXPECT_EQ(Grid3By3::GetData(3 * voxel + 1 + side),
                          TilePlacementSystem::CompareTiles(voxel, voxel + side)
                              ? TilePlacementSystem::GetTileType3By3(voxel)
                              : SlotData::Wall_Decoration);
        EXPECT_EQ(CountErrorPieces(), 0);
    }
    // The wait lets shrinking pieces vanish before the objects are counted; one left behind would
    // make the counts differ.
    Play("clear 0 0 0 3 3 2\nwait 6");
    EXPECT_EQ(Scene::ObjectCount(), emptyTown);
}

}  // namespace
}  // namespace hamletry

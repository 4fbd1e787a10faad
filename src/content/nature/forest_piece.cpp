/*
 * Makes the woodland piece out of five fixed groves. Plant merges the models of a grove into one
 * mesh and notes which floor slots its solid plants close; BuildForest then gives every piece all
 * the groves as alternative looks, with the obstacles of each. The groves are built once and
 * shared by all forest pieces.
 */
#include "content/nature/forest_piece.h"

#include "content/kit/kit.h"
#include "content/nature/plants.h"
#include "content/navigation/nav_kit.h"
#include "content/tiles/corner_style.h"
#include "content/town/pieces.h"

namespace hamletry {
namespace {

using namespace Palette;
using namespace Plants;

/// Something that stands in a floor slot, which is counted from the voxel's middle one.
struct Standing {
    Model model;
    Vec2 slot;
    float size = 1;
};

struct Grove {
    MeshPtr mesh;
    std::vector<Vec3> closedSlots;
};

/// What grows low stays on the turf, inside the coping that runs round a quay's edge. Crowns may reach over it.
Model OffTheCoping(const Model& plant) {
    // Heights are measured after scaling. The hem of a fir hangs down to 0.79, so at size 1.1 it
    // is at 0.87 and may reach over the edge, while at size 0.62 it is at 0.49 and counts as low.
    constexpr float Low = 0.6f;
    const float turf = 1.5f - QuayStyle().rimWidth - 0.04f;
    // Starting from zero is harmless, since the middle is always on the turf. A plant without any
    // low vertex therefore stays where it is.
    Vec2 least(0), most(0);
    for (const Model::Face& face : plant.Faces())
        for (const Vertex& vertex : face)
            if (vertex.position.y < Low) {
                least = glm::min(least, Vec2(vertex.position.x, vertex.position.z));
                most = glm::max(most, Vec2(vertex.position.x, vertex.position.z));
            }
    // The first term pushes away from the negative edge, the second from the positive one. If the
    // turf ends at 1.3 and a plant reaches 1.45, it moves by -0.15. While the low part is narrower
    // than the turf, at most one term per axis differs from zero.
    const Vec2 shift = glm::max(-turf - least, Vec2(0)) - glm::max(most - turf, Vec2(0));
    return plant.At({shift.x, 0, shift.y});
}

// Solids close their slot to walkers; undergrowth is only added to the mesh.
Grove Plant(const std::vector<Standing>& solids, const std::vector<Standing>& undergrowth) {
    // Drawn in a little from the slot's middle, so that the crowns keep clear of the walls next door.
    const auto placed = [](const Standing& plant) {
        // The plant is scaled before it is moved, so its size doesn't change its place. The check
        // of the coping comes last, as it needs the final position.
        return OffTheCoping(plant.model.Scaled(plant.size).At(0.78f * Vec3(plant.slot.x, 0, plant.slot.y)));
    };
    Grove grove;
    Model model;
    for (const Standing& solid : solids) {
        model += placed(solid);
        // The obstacle takes the whole slot, not the drawn-in place of the model: a tree in slot 1
        // stands at 0.78 but closes slot 1.
        grove.closedSlots.emplace_back(solid.slot.x, 0.5f, solid.slot.y);
    }
    for (const Standing& plant : undergrowth) model += placed(plant);
    grove.mesh = model.Build();
    return grove;
}

// Solids need whole slots from -1 to 1, because each closes exactly the slot it names. Undergrowth
// may stand anywhere between.
std::vector<Grove> Groves() {
    return {
        Plant({{RoundTree(Leaves, 1), {0, 0}, 1.15f}, {Fir(DarkLeaves.Shaded(1.15f), 4), {1, 1}, 0.48f}},
              {{Toadstools(), {-0.5f, 0.7f}}, {Bush(LightLeaves, 2), {-1.3f, -1.3f}, 0.8f}}),
        Plant({{Fir(DarkLeaves, 1), {-1, 0}, 1.1f},
               {Fir(DarkLeaves.Shaded(1.12f), 2), {1, 1}, 0.85f},
               {Fir(Leaves, 3), {1, -1}, 0.62f}},
              {{Boulder(0.22f, 1), {-1.1f, -1.4f}}}),
        Plant({{Birch(1), {-1, -1}, 1.05f}, {RoundTree(Leaves, 4), {1, 1}, 0.82f}, {Bush(Leaves, 3), {1, -1}, 1.2f}},
              {{Toadstools(), {-1.2f, 0.9f}}}),
        Plant({{AppleTree(2), {0, 0}, 1.08f}, {Boulder(0.4f, 2), {-1, 1}}}, {{Bush(LightLeaves, 5), {1.3f, -1.3f}}}),
        Plant({{Fir(DarkLeaves, 5), {1, 1}, 1.02f},
               {RoundTree(LightLeaves, 6), {-1, -1}, 0.85f},
               {Bush(Leaves, 7), {-1, 1}, 1.3f}},
              {{Boulder(0.18f, 3), {1.2f, -1.1f}}}),
    };
}

void BuildForest(Object& object) {
    static const std::vector<Grove> groves = Groves();
    auto& piece = *object.Get<VoxelGridGraphicalPiece>();
    piece.graphicsParent = object.AddChild("Graphics");
    piece.flipGraphicsRandomlyOnX = piece.rotateGraphicsRandomly = true;
    for (const Grove& grove : groves) {
        Object& look = piece.graphicsParent->AddChild("Grove");
        // Only the first look starts active, as the array is still empty then. This has to run
        // before the look is added to the array below.
        look.SetActive(piece.graphicsArray.empty());
        Show(look, grove.mesh, 0.12f);
        // Obstacles hang on the look and not on the piece, so that a grove closes none of the
        // slots of another.
        for (const Vec3 slot : grove.closedSlots) AddObstacle(look, slot);
        piece.graphicsArray.emplace_back(look);
    }
}

}  // namespace

// The pattern is the same from every side, so turned copies of the rule would add nothing. Variety
// comes from the random turns and flips set in BuildForest.
Template ForestPiece() { return Piece("Forest", BuildForest, BlockLegend({}).Level(Anything), Unturned); }

}  // namespace hamletry

/*
 * Models a small scene for each tool and turns it into a sprite for the palette and the manual.
 * The functions at the end pair a modelling function with a view and pass both to Portrait, which
 * keeps one sprite for each model. The models are sums of parts: shared pieces such as Quay,
 * Cottage, WallPatch and Railing are placed with At and then mirrored or repeated, so that only
 * one side has to be described. Heights count upwards from y = 0, which is the ground that a tool
 * builds on.
 */
#include "content/interface/tool_pictures.h"

#include "content/kit/kit.h"
#include "content/nature/plants.h"
#include "content/props/prop_models.h"
#include "content/walls/joinery.h"
#include "engine/scene/template.h"

namespace hamletry::ToolPictures {
namespace {

using namespace Palette;

// Corner keeps the default angles of PortraitView. Above only raises the pitch, for things that
// lie flat and would hardly show from the side.
const PortraitView Corner{.size = 192}, Front{.size = 192, .yaw = 203, .pitch = 14}, Above{.size = 192, .pitch = 42};

/// One picture for each modelling function, which is not run before the picture is drawn.
template <Model (*Build)()>
Sprite Portrait(const PortraitView& view) {
    // Each modelling function makes its own instance of this template and so has its own static
    // sprite, created on the first call. The view of that first call stays: asking for the same
    // model with another view would return the first picture.
    static const Sprite sprite =
        Sprite::PortraitOf(Template("Tool picture", [](Object& object) { Show(object, Build().Build(), 0); }), view);
    return sprite;
}

/// Its top is at y = 0.
Model Quay(Vec2 size, float height) {
    // The layers meet without gaps, and `height` must be more than 0.3 for the stone to have any.
    // Quay({3, 3}, 2.5f) has stone 3 wide from -2.5 to -0.3, a coping that juts out by 0.12 on
    // each side up to -0.04, and turf set back by 0.15 up to 0.
    return Prism(ChamferedOutline(size, 0.25f), -height, -0.3f, QuayStone) +
           Prism(ChamferedOutline(size + 0.24f, 0.3f), -0.3f, -0.04f, Coping) +
           Prism(ChamferedOutline(size - 0.3f, 0.2f), -0.04f, 0, Turf);
}

Model Pane(float width, float height, Paint frame) {
    return Casement(SquareOpening(width, height), {2, 2}, Whitewash, frame);
}

Model DoorLeaf(float width, float height, Paint leaves, Paint frame) {
    // The parts are sized in proportion to the door. At 1.25 by 1.95, the knob has a radius of
    // 0.075 and sits at x = -0.35 and y = 0.82, in front of the leaf, whose face is at z = 0.06.
    return Extrusion(ArchOutline(width, height), 0, 0.06f, leaves) + Arch(width, height, width * 0.17f, 0.26f, frame) +
           Blob(Vec3(width * 0.06f), Brass, 0, 1, 0).At({-width * 0.28f, height * 0.42f, 0.12f});
}

/// Walls with a gable to the front, a door in it and a window to the right.
Model Cottage(float width, float height, float rise, Paint walls, Paint roof, Paint trim) {
    // The roof reaches 0.35 beyond the walls. `drop` is how far it falls over that distance at the
    // gable's own slope, so the overhang continues the pitch without a kink.
    const float half = width / 2, eaves = half + 0.35f, drop = rise * 0.35f / half;
    const Model body =
        Extrusion({{-half, 0}, {half, 0}, {half, height}, {0, height + rise}, {-half, height}}, -half, half, walls);
    // Both edges are lifted by the 0.22 that is also given to RoofSlab. For the timber house, with
    // a width of 3, a height of 2.3 and a rise of 1.5, drop is 0.35, low is 2.17 and high is 4.02.
    // That is a fall of 1.85 over the 1.85 from ridge to eaves, the same slope as the gable's 1.5
    // over 1.5.
    const float low = height - drop + 0.22f, high = height + rise + 0.22f;
    const Model slope =
        RoofSlab({{0, high, -eaves}, {0, high, eaves}, {eaves, low, eaves}, {eaves, low, -eaves}}, 0.22f, roof, trim);
    // The chimney starts inside the roof, so no gap shows beneath it: on the timber house its foot
    // is at 2.9, where the gable's line is at 3.125. The window is placed on the front and then
    // turned, which swings it round to the side wall; the order of the two calls matters.
    return body + slope.Paired() +
           Box({0.5f, 1.2f, 0.5f}, Brick, 0.04f).At({half * 0.45f, height + rise * 0.4f, -half * 0.4f}) +
           DoorLeaf(0.95f, 1.6f, Blue, trim).At({0, 0, half}) + Pane(0.9f, 0.9f, trim).At({0, 0.8f, half}).Turned(90);
}

Model StoneModel() { return Quay({3, 3}, 2.5f); }

Model TimberHouseModel() {
    // One corner post and one beam are enough, since Around(4) repeats them for the other sides.
    // The beam ends at 2.05 + 0.2 = 2.25, where the post in the gable begins.
    const Model framing =
        Box({0.24f, 2.3f, 0.24f}, Timber).At({1.44f, 0, 1.44f}) + Box({3.1f, 0.2f, 0.12f}, Timber).At({0, 2.05f, 1.5f});
    return Cottage(3, 2.3f, 1.5f, Plaster, Terracotta, Timber) + framing.Around(4) +
           Box({0.18f, 1.4f, 0.12f}, Timber).At({0, 2.25f, 1.5f});
}

Model BrickHouseModel() {
    const Model quoins = Box({0.5f, 0.36f, 0.5f}, PaleStone).At({1.3f, 0, 1.3f}).Repeated(3, {0, 0.75f, 0});
    return Cottage(3, 2.3f, 1.4f, Brick, Slate, PaleStone) + quoins.Around(4) +
           Pane(0.55f, 0.55f, PaleStone).At({0, 2.35f, 1.5f});
}

Model TownHouseModel() {
    const Model window = Pane(0.8f, 0.9f, Whitewash) + Shutters(0.8f, 0.9f, Green);
    return Cottage(2.5f, 3.7f, 1.5f, Ochre, Terracotta, Whitewash) + window.At({0, 2.3f, 1.25f}).Around(4);
}

Model TowerModel() {
    // The walls are 2.2 wide, so the 1.1 here and below is the distance from the middle to a face.
    // The roof starts at 3.3, a little below the top of the walls at 3.4, so that the two overlap.
    const Model slit = Casement(PointedOpening(0.6f, 1.1f), {1, 1}, Iron, Rock).At({0, 1.9f, 1.1f});
    const Model buttress = Lathe({{0.34f, 0}, {0.3f, 1.3f}, {0.08f, 2}}, 4, Rock).At({1.1f, 0, 1.1f});
    return Box({2.2f, 3.4f, 2.2f}, TowerStone) + (slit + buttress).Around(4) +
           DoorLeaf(0.8f, 1.3f, Red, Rock).At({0, 0, 1.1f}) +
           Lathe({{1.45f, 3.3f}, {1.45f, 3.42f}, {0.75f, 4.1f}, {0.03f, 5.8f}}, 4, Copper);
}

// The front face is at z = 0, so doors, windows and balconies can be placed there without an
// offset.
Model WallPatch(float width, float height) {
    return Slab({-width / 2, 0, -0.3f}, {width / 2, height, 0}, Brick, 0.05f);
}

Model DoorModel() {
    // The leaf stands at 0.16, which is the height of the doorstep. Change both together.
    return WallPatch(2.3f, 2.6f) + DoorLeaf(1.25f, 1.95f, Blue.With(Brush::Boards), PaleStone).At({0, 0.16f, 0}) +
           Box({1.8f, 0.16f, 0.6f}, Coping, 0.03f).At({0, 0, 0.3f});
}

Model WindowModel() {
    return WallPatch(2.4f, 2.2f) +
           (Pane(1.05f, 1.3f, Whitewash) + Shutters(1.05f, 1.3f, Green) + Sill(1.4f, PaleStone)).At({0, 0.5f, 0});
}

/// Posts and a handrail through these points.
Model Railing(const std::vector<Vec3>& feet, float height) {
    Model railing;
    const Vec3 up(0, height, 0);
    // Puts a post at each point and a rail between neighbours, so four points give four posts and
    // three rails. A single point gives a lone post, and no points give an empty model. The posts
    // end 0.14 above the middle of the rail and so stick out over it.
    for (std::size_t i = 0; i < feet.size(); ++i) {
        railing += Box({0.15f, height + 0.14f, 0.15f}, Timber).At(feet[i]);
        if (i > 0) railing += Beam(feet[i - 1] + up, feet[i] + up, {0.12f, 0.12f}, Wood);
    }
    return railing;
}

Model BalconyModel() {
    const Model brace = Beam({0.8f, 0.15f, 0}, {0.8f, 0.85f, 0.8f}, {0.16f, 0.16f}, Timber);
    // Describes the right half only, from the wall round the corner to the middle, and Paired
    // mirrors it. The feet are at y = 1, the top of the floor slab.
    const Model rails = Railing({{1.05f, 1, 0.1f}, {1.05f, 1, 1}, {0.52f, 1, 1}, {0, 1, 1}}, 0.7f);
    return WallPatch(2.5f, 2.5f) + Slab({-1.15f, 0.85f, 0}, {1.15f, 1, 1.1f}, Planks) + (brace + rails).Paired();
}

Model RoadModel() {
    return Quay({3, 3}, 0.7f) + Slab({-0.55f, 0, -1.36f}, {0.55f, 0.04f, 1.36f}, Dirt.Shaded(0.85f)) +
           Slab({0.55f, 0, -0.5f}, {1.36f, 0.04f, 0.5f}, Dirt.Shaded(0.85f)) +
           Box({1.35f, 0.1f, 1.35f}, Cobbles.Shaded(0.85f), 0.03f);
}

Model StairsModel() {
    Model stairs;
    // Each step is a solid block from the ground with a tread on top that juts out by 0.07 in
    // front and 0.06 at the sides. The first step has its top at 0.45 and its front at z = 1.5,
    // the fifth at 2.25 and -0.7.
    for (int step = 0; step < 5; ++step) {
        const float top = 0.45f * (step + 1), front = 1.5f - 0.55f * step;
        stairs += Slab({-0.9f, 0, front - 0.55f}, {0.9f, top - 0.12f, front}, QuayStone.Shaded(0.9f));
        stairs += Slab({-0.96f, top - 0.12f, front - 0.55f}, {0.96f, top, front + 0.07f}, PaleStone);
    }
    // The posts stand on the first, third and fifth steps, whose tops are at 0.45, 1.35 and 2.25.
    // These points are not derived from the loop, so they have to change along with it.
    return stairs + Railing({{-0.85f, 0.45f, 1.25f}, {-0.85f, 1.35f, 0.15f}, {-0.85f, 2.25f, -0.95f}}, 0.75f);
}

Model LadderModel() {
    const Model ladder = Box({0.17f, 3.1f, 0.17f}, Timber).At({0.52f, 0, 0}).Paired() +
                         Box({1.3f, 0.14f, 0.12f}, Wood).At({0, 0.4f, 0.08f}).Repeated(5, {0, 0.54f, 0});
    // The quay is raised by its own height, so its foot is at y = 0 and its front face at z = 0.
    // The ladder starts 0.65 in front of it and leans back by 10 degrees, which brings the upper
    // end to about z = 0.11, above the quay's edge.
    return Quay({2.3f, 1}, 2.4f).At({0, 2.4f, -0.5f}) + ladder.Rotated(Vec3(-10, 0, 0)).At({0, 0, 0.65f});
}

Model BridgeModel() {
    // The deck's line from the middle to the right bank. The railing and the planks both follow
    // it, and the finished half is mirrored at the end, so the first point has to stay at x = 0.
    const std::vector<Vec3> hump{{0, 0.55f, 0}, {0.8f, 0.42f, 0}, {1.6f, 0.05f, 0}};
    Model half = Railing(hump, 0.7f).At({0, 0, 0.6f}).Paired(Axis::Forward) + Quay({0.8f, 1.7f}, 0.9f).At({1.6f, 0, 0});
    // Starts at 1 because each plank joins a point to the one before it: three points give two
    // planks.
    for (std::size_t i = 1; i < hump.size(); ++i) half += Beam(hump[i - 1], hump[i], {1.4f, 0.16f}, Planks);
    return half.Paired() + Box({3.4f, 0.25f, 2.3f}, Color::Hex(0x4FB3BF), 0.08f).At({0, -1, 0});
}

Model ForestModel() {
    return Cylinder(1.8f, 0.25f, 10, Turf).At({0, -0.25f, 0}) + Plants::Fir(DarkLeaves, 1).At({0.75f, 0, -0.6f}) +
           Plants::RoundTree(LightLeaves, 2).Scaled(0.9f).At({-0.7f, 0, 0.3f}) +
           Plants::Bush(Leaves, 3).At({0.9f, 0, 0.9f});
}

Model PropsModel() {
    return PropModels::Bench().Scaled(1.6f).At({0.35f, 0, 0.2f}) + PropModels::Lamp().Scaled(0.9f).At({-0.8f, 0, 0});
}

Model VillagerModel() {
    constexpr Paint Skin{Color::Hex(0xF3C7A0)};
    const Model leg = Cylinder(0.09f, 0.3f, 6, Timber).At({0.12f, 0, 0});
    const Model eye = Blob({0.035f, 0.05f, 0.03f}, Gloom, 0, 1, 0).At({0.11f, 1.05f, 0.28f});
    const auto arm = [&](Vec3 shoulder, Vec3 hand) {
        return Rod(shoulder, hand, 0.075f, 6, Red) + Blob(Vec3(0.09f), Skin, 0).At(hand);
    };
    // Legs and eyes are mirrored, but the arms are made one by one because they differ: one hand
    // hangs at 0.4, below its shoulder, and the other is raised to 0.95.
    return (leg + eye).Paired() + Lathe({{0.3f, 0.26f}, {0.24f, 0.6f}, {0.14f, 0.8f}}, 10, Red).Smooth() +
           arm({0.17f, 0.7f, 0}, {0.38f, 0.4f, 0.05f}) + arm({-0.17f, 0.68f, 0}, {-0.5f, 0.95f, 0.08f}) +
           Blob(Vec3(0.31f), Skin, 0, 1, 2).At({0, 1.04f, 0}) +
           Lathe({{0.46f, 1.19f}, {0.46f, 1.23f}, {0.27f, 1.26f}, {0.2f, 1.46f}}, 12, Yellow).Smooth(40);
}

Model EmblemModel() {
    // The sea's surface is at -1.5 + 0.4 = -1.1, and the quay reaches down to -1.2, so its foot is
    // under water and does not seem to float.
    return Cylinder(5.6f, 0.4f, 24, Color::Hex(0x4FB3BF)).At({0, -1.5f, 0}) + Quay({7.4f, 6.6f}, 1.2f) +
           TimberHouseModel().At({1.6f, 0, 0.9f}) + TowerModel().At({-0.4f, 0, -1.8f}) +
           Plants::RoundTree(LightLeaves, 2).At({-2.2f, 0, 1.4f}) + Plants::Fir(DarkLeaves, 1).At({2.5f, 0, -2});
}

}  // namespace

Sprite Stone() { return Portrait<StoneModel>(Corner); }
Sprite TimberHouse() { return Portrait<TimberHouseModel>(Corner); }
Sprite BrickHouse() { return Portrait<BrickHouseModel>(Corner); }
Sprite TownHouse() { return Portrait<TownHouseModel>(Corner); }
Sprite Tower() { return Portrait<TowerModel>(Corner); }
Sprite Door() { return Portrait<DoorModel>(Front); }
Sprite Window() { return Portrait<WindowModel>(Front); }
Sprite Balcony() { return Portrait<BalconyModel>(Corner); }
Sprite Road() { return Portrait<RoadModel>(Above); }
// Stairs and the bridge have views of their own, since their shape shows best from an angle that
// the shared views do not offer.
Sprite Stairs() { return Portrait<StairsModel>({.size = 192, .yaw = 232}); }
Sprite Ladder() { return Portrait<LadderModel>(Front); }
Sprite Bridge() { return Portrait<BridgeModel>({.size = 192, .yaw = 205}); }
Sprite Forest() { return Portrait<ForestModel>(Front); }
Sprite Props() { return Portrait<PropsModel>(Front); }
Sprite Villager() { return Portrait<VillagerModel>(Front); }
// Drawn at 600 and not at 192 like the tools, since it combines several models in one picture.
Sprite Emblem() { return Portrait<EmblemModel>({.size = 600}); }

}  // namespace hamletry::ToolPictures

/*
 * Makes the water and the glass tank with its metal frame, and hands their parts and measures to
 * the components that lay them out. The pieces are modelled about their own origins, and each
 * becomes a template that puts a renderer on an object. They are built with the first tank and
 * reused for later ones. The water is created before the tank, and then the two generators are
 * given references to each other. The constants at the top shape the models and are passed on as
 * well, so that the two agree.
 */
#include "content/surroundings/tank.h"

#include "content/kit/kit.h"
#include "engine/render/ripples.h"
#include "engine/render/sky.h"
#include "interface/surroundings/container_generator.h"
#include "interface/surroundings/simple_mesh_generator.h"
#include "interface/surroundings/table_environment.h"
#include "interface/surroundings/water_controller.h"

namespace hamletry {
namespace {

// `Retraction` is both how far the water stays back from its edge and the tolerance given to the
// tank.
constexpr float WaterDepth = 1.5f, SmallestTank = 30, Retraction = 0.04f;
constexpr float GlassThickness = 0.3f, GlassCornerReach = 0.14f;
constexpr float JointHalfWidth = 0.5f;

constexpr Color Teal = Color::Hex(0x4FB3BF);
constexpr Paint Pane{Color::Hex(0xDDF6F2, 0.09f)}, PaneEdge{Color::Hex(0xC4F0E4, 0.62f)};
constexpr Paint PaneCorner{Color::Hex(0xD0F4EC, 0.3f)};
constexpr Paint Brass{Color::Hex(0xD6A850)}, Bronze{Color::Hex(0x4E4038)};

Template Piece(const char* name, const Model& model, const Material& material) {
    // The mesh is built here, once, and captured; objects made from the template share it.
    return {name, [mesh = model.Build(), material](Object& object) { object.Add<MeshRenderer>(mesh, material); }};
}

Template Glass(const char* name, const Model& model) {
    return Piece(name, model, {.shading = Material::Shading::Glass});
}

Template Metal(const char* name, const Model& model) { return Piece(name, model, TownMaterial()); }

Model GlassSide() {
    // One unit wide and one high, hanging down from 0, with its thickness towards -z.
    const Model pane = Slab({-0.5f, -1, -GlassThickness}, {0.5f, 0, 0}, Pane);
    // The ends and the underside are left out because more glass adjoins them, and such inner
    // faces would show through it. The upper edge is painted denser to catch the eye.
    return pane.Open(Axis::Left).Open(Axis::Right).Open(Axis::Down).Painted(Axis::Up, PaneEdge);
}

Model GlassCorner() {
    constexpr float Out = -GlassThickness, In = GlassCornerReach;
    // An L whose two arms are as thick as a pane and reach 0.14 along the sides. Its outer corner
    // is cut off at a slant, from (-0.3, -0.1) to (-0.1, -0.3).
    const Model post =
        Prism({{In, 0}, {0, 0}, {0, In}, {Out, In}, {Out, -0.1f}, {-0.1f, Out}, {In, Out}}, -1, 0, PaneCorner);
    return post.Open(Axis::Down).Painted(Axis::Up, PaneEdge);
}

Model Joint() {
    const Model rivet = Lathe({{0.2f, 0}, {0.16f, 0.07f}, {0.05f, 0.11f}}, 8, Brass.Shaded(1.12f)).Smooth();
    // A cube centred on the origin. The rivet is modelled pointing up, tipped onto its side, set
    // against one face and repeated on the four upright ones.
    return Box(Vec3(2 * JointHalfWidth), Brass, 0.12f).At({0, -JointHalfWidth, 0}) +
           rivet.Rotated({90, 0, 0}).At({0, 0, JointHalfWidth}).Around(4);
}

/// A dark bar with a brass bead along its outer face.
Model Rail(float halfHeight) {
    const Model bar = Beam({-0.5f, 0, 0}, {0.5f, 0, 0}, {0.7f, 2 * halfHeight}, Bronze);
    // The bar is 0.7 deep, so the bead's axis lies on its face at 0.35 and half of the bead stands
    // out.
    return bar + Rod({-0.5f, 0, 0.35f}, {0.5f, 0, 0.35f}, 0.11f, 6, Brass);
}

Model TurnedLeg() {
    // One unit high and centred, with equal radii at the two ends.
    const Outline profile{{0.38f, -0.5f}, {0.38f, -0.22f}, {0.2f, -0.16f}, {0.36f, 0.04f},
                          {0.2f, 0.18f},  {0.38f, 0.24f},  {0.38f, 0.5f}};
    return Lathe(profile, 10, Bronze.Shaded(1.15f)).Smooth();
}

struct TankPieces {
    Template cornerTop = Glass("Glass corner top", GlassCorner());
    // The middle pieces also lose their top face, since another piece of glass stands on them.
    Template cornerMid = Glass("Glass corner", GlassCorner().Open(Axis::Up));
    Template sideTop = Glass("Glass side top", GlassSide());
    Template sideMid = Glass("Glass side", GlassSide().Open(Axis::Up));
    Template joint = Metal("Frame joint", Joint());
    Template topRail = Metal("Frame top rail", Rail(0.36f));
    Template bottomRail = Metal("Frame bottom rail", Rail(0.24f));
    Template leg = Metal("Frame leg", TurnedLeg());
};

SimpleMeshGenerator& AddWater(Vec3 floorCenter) {
    // The object sits at the surface, not at the floor, and the water reaches down from it by
    // `WaterDepth`.
    Object& object = Object::Create("Water").SetPosition(floorCenter + Axis::Up * WaterDepth);
    auto& water = object.Add<SimpleMeshGenerator>();
    // The smallest tank less the retraction: 30 - 0.04 = 29.96 along both sides.
    water.Dimensions = {SmallestTank - Retraction, WaterDepth, SmallestTank - Retraction};
    water.MinimumDimension = SmallestTank;
    water.EdgeRetraction = Retraction;
    // Read back from the object, so the position has to be set before this.
    water.WaterStartLevel = object.Position().y;
    water._resolutionCoefficient = 0.05f;
    water._hasWaterBorder = true;
    water._waterSurfaceMaterial = {
        .shading = Material::Shading::Water, .baseColor = Teal.WithAlpha(0.6f), .texture = Ripples()};
    water._waterSidesMaterial = {.shading = Material::Shading::Water, .baseColor = Teal.Shaded(0.88f).WithAlpha(0.62f)};
    water._waterFloorMaterial = {.shading = Material::Shading::Scenery, .baseColor = Color::Hex(0xE3D6A8)};
    // This belongs to the lighting of the whole scene, not to this object, so a second body of
    // water would share it.
    SceneLighting::deepWater = Color::Hex(0x1492B4, 0.72f);
    object.Add<WaterController>();
    return water;
}

}  // namespace

void AddTank(Vec3 floorCenter, TableEnvironment& table) {
    static const TankPieces pieces;
    SimpleMeshGenerator& water = AddWater(floorCenter);
    auto& tank = Object::Create("Tank").Add<ContainerGenerator>();
    // The two generators refer to each other, so both must exist before either is linked.
    water._containerGenerator = tank;
    tank._generator = water;
    tank._table = table;
    tank._glassCornerTopTemplate = pieces.cornerTop;
    tank._glassCornerMidTemplate = pieces.cornerMid;
    tank._glassSideTopTemplate = pieces.sideTop;
    tank._glassSideMidTemplate = pieces.sideMid;
    // The joint is a cube, so the same piece serves the upper and the lower corners.
    tank._frameTopCornerTemplate = tank._frameBottomCornerTemplate = pieces.joint;
    tank._frameTopSideTemplate = pieces.topRail;
    tank._frameBottomSideTemplate = pieces.bottomRail;
    tank._frameVerticalTemplate = pieces.leg;
    // These repeat the sizes the pieces were modelled with. Change the constants rather than the
    // values here, or the glass and the frame no longer meet.
    tank._glassCornerThickness = GlassCornerReach;
    tank._glassThickness = GlassThickness;
    tank._glassHeightAboveWater = 0.9f;
    tank._frameCornerModelHalfWidth = JointHalfWidth;
    tank._frameCornerModelHeight = 2 * JointHalfWidth;
    tank._frameHorizontalPivotOffset = 0.08f;
    tank._frameHeight = 3.2f;
    tank._waterBoundariesEpsilon = Retraction;
}

}  // namespace hamletry

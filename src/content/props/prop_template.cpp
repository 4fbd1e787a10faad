#include "content/props/prop_template.h"

#include "content/kit/kit.h"
#include "content/navigation/nav_kit.h"
#include "content/town/feedback.h"
#include "engine/physics/collider.h"
#include "placement/props/small_prop_graphical_piece.h"
#include "world/effects/clickable_object.h"

namespace hamletry {

const Footprint Footprint::OneSlot{{"? ? ?", "? # ?", "? ? ?"}};
const Footprint Footprint::ThreeInARow{{"? ? ?", "# # #", "? ? ?"}};
const Footprint Footprint::TwoByTwo{{"? # #", "? # #", "? ? ?"}};
const Footprint Footprint::Wall{{"? ? ?", "? # ?", "? ? ?"}, true};

namespace {

using enum SlotData;
using Pattern = PatternOf<SlotData>;

/// Everything that a prop's template needs, worked out once.
struct Design {
    MeshPtr mesh, ghost, outline;
    Bounds bounds;
    std::vector<Vec3> floor;  ///< The middles of the slots that it stands in, on the ground.
    Vec3 middle{0};
    Pattern low, high;
    bool onWall = false;
    Sprite icon;
};

/// It hangs clear of the ground, where grass, fences and roads would come and go beside it and knock it off.
Pattern WallPattern() {
    const SlotLegend legend({{'#', {SmallProps}},
                             {'W', {AnyBuildingOrStone, Wall_Decoration, Window_Decoration}},
                             {'o', {Empty, Vegetation, Fence, Balcony, Bridge, Mini_Bridge}}});
    return legend.Levels({.level = {"? ? ?", "? # ?", "? W ?"}, .below = {"? ? ?", "? o ?", "? ? ?"}});
}

void StandOnGround(Design& design) {
    const auto* ground = NeighbourInfo<SlotData>::Of({AnyBuildingOrStone, LB_Center, RB_Center, AnyRoad});
    const auto* taken = NeighbourInfo<SlotData>::Of({SmallProps});
    design.low = SlotLegend({}).Level(Anything);
    for (const Vec3 place : design.floor) {
        const Int3 slot = place;
        design.low[Corners::CornerAt(slot + Dir::Down)] = ground;
        design.low[Corners::CornerAt(slot)] = taken;
        if (design.bounds.max.y > 1.1f) design.low[Corners::CornerAt(slot + Dir::Up)] = taken;
        if (design.bounds.max.y > 2.25f) design.high[Corners::CornerAt(slot + Dir::Down)] = taken;
    }
}

/// Pale enough to take the tool's colour, and shaded by hand, since a marker is not lit.
MeshPtr GhostOf(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices) {
        const float shade = 0.86f + 0.14f * glm::dot(vertex.normal, Normalized({0.5f, 0.8f, 0.3f}));
        vertex.color = vertex.color.Mixed(Color(), 0.35f).Shaded(shade);
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

Design MakeDesign(const std::string& name, const Model& model, const Footprint& footprint) {
    Design design{.mesh = model.Build(), .onWall = footprint.onWall};
    design.bounds = design.mesh->CalculateBounds();
    design.ghost = GhostOf(*design.mesh);
    Bounds extent;
    for (int z = -1; z <= 1; ++z)
        for (int x = -1; x <= 1; ++x)
            if (footprint.plan[1 - z][2 * (x + 1)] == '#') extent.Encapsulate(design.floor.emplace_back(x, 0, z));
    design.middle = extent.Center();
    design.outline = MarkerFrame(Vec2(extent.Size().x, extent.Size().z) + 1.f);
    design.icon = Sprite::PortraitOf(Template(name, [mesh = design.mesh](Object& object) { Show(object, mesh, 0); }));
    if (footprint.onWall)
        design.low = WallPattern();
    else
        StandOnGround(design);
    return design;
}

void KeepPeopleClear(Object& graphics, const Design& design) {
    // What hangs on a wall is in the way of legs on its own level, and of heads on the one below.
    if (design.onWall)
        for (const float height : {0.5f, -0.5f}) AddDetour(graphics, height * Axis::Up);
    else
        for (const Vec3 place : design.floor) AddObstacle(graphics, place + 0.5f * Axis::Up);
}

HighlightObject& AddGhost(Object& prop, const Design& design) {
    HighlightObject& ghost = prop.AddChild("Ghost").Add<HighlightObject>();
    const auto addPart = [&](MeshPtr mesh, Vec3 place) -> Object& {
        Object& part = ghost.Owner().AddChild("Ghost part", place);
        ghost.meshes.push_back(AddHighlight(part, std::move(mesh)).meshes.at(0));
        return part;
    };
    addPart(design.ghost, design.middle);
    if (design.onWall)
        addPart(design.outline, {0, 0.5f, -0.33f}).SetLocalRotation(Euler({90, 0, 0}));
    else
        addPart(design.outline, design.middle + 0.07f * Axis::Up);
    return ghost;
}

}  // namespace

Template PropTemplate(std::string name, const Model& model, const Footprint& footprint,
                      std::function<void(MeshRenderer&)> equip) {
    return Template(name, [design = MakeDesign(name, model, footprint), equip = std::move(equip)](Object& object) {
        // Dormant until the prop is placed, so that a preview is no obstacle, gives no light and invites nobody.
        Object& graphics = object.AddChild("Graphics");
        graphics.SetActive(false);
        Object& body = graphics.AddChild("Body", design.middle);
        MeshRenderer& renderer = Show(body, design.mesh);
        auto& box = body.Add<BoxCollider>();
        box.center = design.bounds.Center();
        box.size = design.bounds.Size();
        KeepPeopleClear(graphics, design);
        if (equip) equip(renderer);

        using enum SmallPropGraphicalPiece::PropType;
        auto& prop = object.Add<SmallPropGraphicalPiece>();
        prop.propType = design.onWall ? Wall_Prop : Ground_Prop;
        prop.iconSprite = design.icon;
        prop.slotsInfoHeight1 = design.low;
        prop.slotsInfoHeight2 = design.high;
        prop.graphicsParent = graphics;
        prop.highlightObject = AddGhost(object, design);
        prop.clickableObject = body.Add<ClickableObject>();
        prop.yPositionOffset = -0.5f;
    });
}

}  // namespace hamletry

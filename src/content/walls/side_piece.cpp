#include "content/walls/side_piece.h"

#include <algorithm>

#include "addons/walls/door.h"
#include "content/kit/night_light.h"
#include "content/kit/show.h"
#include "content/people/doorways.h"
#include "content/tiles/tile_mesh.h"
#include "content/town/block_types.h"
#include "content/town/feedback.h"
#include "content/walls/joinery.h"
#include "interface/day_night/day_night_reactor_object.h"
#include "world/editor/level_editor_component.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {
namespace {

constexpr float HingeDepth = 0.075f, OpenAngle = 88;

/// Shows an object only while there is a lean-to roof in front of a side.
class ShownInLeanTo : public Component {
public:
    explicit ShownInLeanTo(Object& shown) : shown(shown) {}

private:
    void OnEnable() override {
        Listen(VoxelGrid3By3::OnSlotDataChangedEvent, [this](Int3, BlockType, BlockType) { Refresh(); });
        Refresh();
    }
    void OnMoved() override { Refresh(); }

    void Refresh() {
        const Int3 ahead = LevelEditorComponent::VoxelCoords(Owner().TransformPoint({0, 1.5f, 1.5f}));
        shown.SetActive(VoxelGrid3By3::GetData(ahead) == Blocks::SlopeRoof);
    }

    Object& shown;
};

bool Glows(const Model& model) {
    return std::ranges::any_of(model.Faces(), [](const Model::Face& face) { return face[0].glow > 0; });
}

TileMesh MeshOf(const Facade& facade, const Model& model) {
    return {[model] { return model; }, facade.standsInWater};
}

void AddPuff(Object& piece) {
    static const Template puff = Puff(1.8f);
    auto& effects = AddBounce(piece);
    effects.useParticleEffects = true;
    effects.onPlaceParticleEffect = puff;
    effects.yOffsetOnPlace = 1.3f;
}

Template::Builder Window(const TileMesh& mesh) {
    return [mesh](Object& piece) {
        GlowAtNight(mesh.ShowOn(piece), {0, 1.6f, 0.7f}, WindowLight);
        AddPuff(piece);
    };
}

/// The leaf that hangs on the right, with its hinge at the origin.
Model Leaf(const DoorLook& look) {
    const float hinge = Reach(look.opening).x, edge = look.isDouble ? 0 : -hinge;
    Outline outline = look.opening;
    for (Vec2& point : outline) point.x = std::max(point.x, edge);
    const Model strap =
        Panel(RectOutline({Lerp(hinge, edge, 0.7f), 0}, {hinge, 0.07f}), Palette::Iron).At({0, 0.3f, 0.04f});
    const Model knob = Relief(CircleOutline(0.045f, 5), 0.07f, Palette::Brass).At({edge + 0.13f, 0.8f, 0});
    const Model boards = Extrusion(outline, -0.025f, 0.025f, look.leaves.With(Brush::Boards));
    const Model lip =
        Panel(RectOutline({0, 0}, {0.03f, Reach(outline).y}), look.leaves.Shaded(0.55f)).At({0, 0, 0.035f});
    return (boards + strap.Repeated(2, {0, 0.92f, 0}) + knob + (look.isDouble ? lip : Model())).At({-hinge, 0, 0});
}

Model Doorway(const DoorLook& look) {
    const Paint hall{Palette::Gloom.color, Brush::Plain, 0.45f};
    const Model doorway = look.frame + Panel(look.opening, hall).At({0, 0, 0.02f});
    return doorway.At({0, Threshold, 0}).Cut({0, 0.01f, 0}, Axis::Down);
}

DoorLeaf HangLeaf(Object& graphics, const MeshPtr& mesh, float hingeX) {
    Object& hinge = graphics.AddChild("Leaf", {hingeX, Threshold, HingeDepth});
    Show(hinge.AddChild("Boards").SetLocalScale({glm::sign(hingeX), 1, 1}), mesh, 0);
    return {hinge, OpenAngle * glm::sign(hingeX)};
}

/// In the lowest layer a doorway would be drowned, so it becomes a low hatch above a landing stage.
void KeepAboveWater(Object& piece, Object& graphics, Object& spawnPoint) {
    DressByPlace(piece, [&](Vec3 at) {
        const bool inWater = at.y < 1;
        const float floor = inWater ? 1.66f : 0;
        graphics.SetLocalPosition({0, floor, 0}).SetLocalScale(inWater ? Vec3(0.8f, 0.46f, 1) : Vec3(1));
        spawnPoint.SetLocalPosition({0, floor + 0.01f, 0.5f});
    });
}

}  // namespace

Template WallPiece(const Facade& facade, const Model& model) {
    if (model.Faces().empty()) return {};
    return {"Wall", [mesh = MeshOf(facade, model), glows = Glows(model)](Object& piece) {
                MeshRenderer& renderer = mesh.ShowOn(piece);
                if (glows) piece.Add<DayNightReactorObject>().meshRenderer = renderer;
            }};
}

Template WindowPiece(const Facade& facade, const Model& model) { return {"Window", Window(MeshOf(facade, model))}; }

Template HighWindowPiece(const Facade& facade, const Model& model) {
    if (facade.dormer.Faces().empty()) return WindowPiece(facade, model);
    // Its front is flush with the far side of the roof, so that it also shows where that side is a gable.
    const MeshPtr mesh = facade.dormer.Scaled({1.3f, 1.3f, 1.5f}).At({0, 0.3f, 3.08f}).Build();
    return {"Window", [mesh, window = Window(MeshOf(facade, model))](Object& piece) {
                window(piece);
                Object& dormer = piece.AddChild("Dormer");
                dormer.Add<DayNightReactorObject>().meshRenderer = Show(dormer, mesh, 0);
                piece.Add<ShownInLeanTo>(dormer);
            }};
}

Template DoorPiece(const Facade& facade, const DoorLook& look, const Model& fittings) {
    const MeshPtr frame = (Doorway(look) + fittings).Build(), leaf = Leaf(look).Build();
    return {"Door", [=, hinge = Reach(look.opening).x, isDouble = look.isDouble,
                     standsInWater = facade.standsInWater](Object& piece) {
                Object& graphics = piece.AddChild("Graphics");
                Object& spawnPoint = piece.AddChild("Spawn point", {0, 0.01f, 0.5f});
                GlowAtNight(Show(graphics, frame, 0), {0, 1.9f, 0.8f}, WindowLight);
                std::vector<DoorLeaf> leaves{HangLeaf(graphics, leaf, hinge)};
                if (isDouble) leaves.push_back(HangLeaf(graphics, leaf, -hinge));
                if (standsInWater) KeepAboveWater(piece, graphics, spawnPoint);
                piece.Add<Door>().spawnPointTransform = spawnPoint;
                WelcomePeople(spawnPoint, leaves);
                AddPuff(piece);
            }};
}

}  // namespace hamletry

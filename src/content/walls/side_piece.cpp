/*
 * Turns a facade's looks into templates for the sides of tiles. Each part becomes a builder, and
 * Assembled runs the builders in turn on a new piece; a wall, footing, boat or dormer without
 * faces gives a null builder, which is dropped. Boats and dormers depend on what lies before the
 * side: a ShownWhile registers with Watchers, which passes on changes in the grids, and its
 * condition switches the part on or off. Footings and quay doors adapt to their own place through
 * DressByPlace.
 */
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
#include "world/grids/grid_3by3.h"
#include "world/grids/voxel_grid_3by3.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

constexpr float HingeDepth = 0.075f, OpenAngle = 88;

/// The voxel this far in front of a side; its own tile lies at −1.
Int3 VoxelBefore(const Object& side, float steps = 0, float rightward = 0) {
    // Voxels measure 3 each way and the side's origin is on its lower edge, so this point is the
    // middle of a voxel. There it is far from any border, and small errors of rotation do no harm.
    return LevelEditorComponent::VoxelCoords(side.TransformPoint({3 * rightward, 1.5f, 1.5f + 3 * steps}));
}

class ShownWhile;

/// The parts that wait on their surroundings, under every voxel that can change them: a change in a town of thousands
/// of sides wakes only the few beside it.
class Watchers {
public:
    static void Add(ShownWhile& watcher, Int3 ahead) {
        // The first watcher makes both subscriptions, and they last until the program ends. They
        // serve all watchers, so no side listens to the grids by itself. Three slots make a voxel
        // along each axis: slot 7 belongs to voxel 2.
        static const Subscription voxels = VoxelGrid3By3::OnSlotDataChangedEvent.Subscribe(
                                      [](Int3 voxel, BlockType, BlockType) { Changed(voxel); }),
                                  slots = Grid3By3::OnSlotDataChanged_Event.Subscribe(
                                      [](Int3 slot, SlotData, SlotData) { Changed(slot / 3); });
        // A watcher is entered under 27 voxels, the one ahead and those that touch it. A condition
        // may therefore look no further than one voxel from there, or it will miss changes.
        ForEachNear(ahead, [&](Int3 voxel) { near[voxel].emplace_back(watcher); });
    }
    // Needs the same voxel that Add was given, as the entries are found through it.
    static void Remove(const ShownWhile& watcher, Int3 ahead) {
        ForEachNear(ahead, [&](Int3 voxel) {
            const auto found = near.find(voxel);
            // Nothing to remove is a normal case, for instance when a watcher is enabled for the
            // first time.
            if (found == near.end()) return;
            std::erase_if(found->second, [&](const Ref<ShownWhile>& other) { return other.Get() == &watcher; });
            // Empty lists go too, so the map does not keep every voxel that was ever built beside.
            if (found->second.empty()) near.erase(found);
        });
    }

private:
    static void ForEachNear(Int3 ahead, const std::function<void(Int3)>& visit) {
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z) visit(ahead + Int3(x, y, z));
    }
    // Defined after ShownWhile, because it calls that class's methods.
    static void Changed(Int3 voxel);

    static inline std::unordered_map<Int3, std::vector<Ref<ShownWhile>>> near;
};

/// Shows a part of a side's piece only while what lies before the side suits it.
class ShownWhile : public Component {
public:
    using Condition = bool (*)(const Object& side);

    // The part is kept by reference, so it must live as long as this component. It is a child of
    // the piece and not the piece itself, so that hiding it leaves the watcher at work.
    ShownWhile(Object& shown, Condition suits) : shown(shown), suits(suits) {}

    void OnChanged() { shown.SetActive(suits(Owner())); }

private:
    void OnEnable() override {
        // This must be set before OnMoved, which registers only while watching.
        watching = true;
        OnMoved();
    }
    void OnDisable() override {
        // The exchange lets only the first of several calls remove the entries.
        if (std::exchange(watching, false)) Watchers::Remove(*this, ahead);
    }
    void OnMoved() override {
        if (watching) {
            // The old entries have to go before `ahead` changes, or they could no longer be found.
            Watchers::Remove(*this, ahead);
            ahead = VoxelBefore(Owner());
            Watchers::Add(*this, ahead);
        }
        // This runs even when nothing is being watched, so that the part suits its new place.
        OnChanged();
    }

    Object& shown;
    Condition suits;
    Int3 ahead{0};
    bool watching = false;
};

// Walks a copy of the list, since OnChanged can alter the map and the list in it. A watcher that
// disappears on the way is caught by the test of its Ref.
void Watchers::Changed(Int3 voxel) {
    const auto found = near.find(voxel);
    if (found == near.end()) return;
    // Showing a part may bring or take other watchers.
    for (const Ref<ShownWhile>& watcher : std::vector(found->second))
        if (watcher && watcher->IsLive()) watcher->OnChanged();
}

bool HasLeanTo(const Object& side) { return VoxelGrid3By3::GetData(VoxelBefore(side)) == Blocks::SlopeRoof; }

/// A boat needs the water before the side and the air above it. In an inner corner the side on the right has the berth.
bool HasBerth(const Object& side) {
    const Int3 berth = VoxelBefore(side);
    // Only the lowest layer holds water. Stone one voxel to the right marks the inner corner in
    // which this side gives way.
    if (berth.y != 0 || VoxelGrid3By3::GetData(VoxelBefore(side, 0, 1)) == Blocks::Stone) return false;
    // The 54 steps cover the berth and the voxel above it, 27 slots each: x changes fastest, then
    // z, then y. Step 31 is x 1, y 3, z 1, the middle of the upper voxel's lowest layer.
    for (int i = 0; i < 2 * 27; ++i)
        if (Grid3By3::GetData(3 * berth + Int3(i % 3, i / 9, i / 3 % 3)) != SlotData::Empty) return false;
    return true;
}

/// A quay stands on the floor of the tank, and anything else on a quay. A side is rebuilt when the tile below changes.
bool StandsOnGround(const Object& side, bool isQuay) {
    const Int3 tile = VoxelBefore(side, -1);
    return isQuay ? tile.y == 0 : TilePlacementSystem::TileMatched(tile + Dir::Down, TileType::Stone);
}

bool Glows(const Model& model) {
    // One glowing face is enough, and its first corner speaks for the whole face.
    return std::ranges::any_of(model.Faces(), [](const Model::Face& face) { return face[0].glow > 0; });
}

TileMesh MeshOf(const Facade& facade, const Model& model) {
    return {[model] { return model; }, facade.standsInWater};
}

Template::Builder Footing(const Facade& facade, const Model& model) {
    if (model.Faces().empty()) return nullptr;
    return [mesh = MeshOf(facade, model), isQuay = facade.standsInWater](Object& piece) {
        Object& footing = mesh.ShowOn(piece.AddChild("Footing")).Owner();
        // The place passed in is not used, because StandsOnGround works out the tile from the
        // piece itself.
        DressByPlace(piece, [&piece, &footing, isQuay](Vec3) { footing.SetActive(StandsOnGround(piece, isQuay)); });
    };
}

Template::Builder Boat(const Model& model) {
    if (model.Faces().empty()) return nullptr;
    return [mesh = model.Build()](Object& piece) {
        // The watcher sits on the piece, whose position HasBerth needs, while the boat is the
        // child that it hides.
        piece.Add<ShownWhile>(Show(piece.AddChild("Boat"), mesh, 0).Owner(), HasBerth);
    };
}

Template::Builder Wall(const Facade& facade, const Model& model) {
    if (model.Faces().empty()) return nullptr;
    // Whether the model glows is settled once for the template, so placing a piece does not search
    // its faces again.
    return [mesh = MeshOf(facade, model), glows = Glows(model)](Object& piece) {
        MeshRenderer& renderer = mesh.ShowOn(piece);
        if (glows) piece.Add<DayNightReactorObject>().meshRenderer = renderer;
    };
}

Template::Builder LeanToDormer(const Facade& facade) {
    if (facade.dormer.Faces().empty()) return nullptr;
    // Its front is flush with the far side of the roof, so that it also shows where that side is a gable.
    return [mesh = facade.dormer.Scaled({1.3f, 1.3f, 1.5f}).At({0, 0.3f, 3.08f}).Build()](Object& piece) {
        Object& dormer = piece.AddChild("Dormer");
        // The reactor sits on the dormer and drives only its mesh, apart from the lights of the
        // window on the piece.
        dormer.Add<DayNightReactorObject>().meshRenderer = Show(dormer, mesh, 0);
        piece.Add<ShownWhile>(dormer, HasLeanTo);
    };
}

void AddPuff(Object& piece) {
    // One puff template serves all windows and doors.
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
    // A single leaf spans the opening from hinge to -hinge, while a double one stops at the
    // middle.
    const float hinge = Reach(look.opening).x, edge = look.isDouble ? 0 : -hinge;
    Outline outline = look.opening;
    // Points beyond the edge are pulled onto it. For a double door 1.3 wide that leaves the half
    // from 0 to 0.65, and a single leaf keeps its outline unchanged.
    for (Vec2& point : outline) point.x = std::max(point.x, edge);
    // The strap covers seven tenths of the way from the hinge to the edge.
    const Model strap =
        Panel(RectOutline({Lerp(hinge, edge, 0.7f), 0}, {hinge, 0.07f}), Palette::Iron).At({0, 0.3f, 0.04f});
    const Model knob = Relief(CircleOutline(0.045f, 5), 0.07f, Palette::Brass).At({edge + 0.13f, 0.8f, 0});
    const Model boards = Extrusion(outline, -0.025f, 0.025f, look.leaves.With(Brush::Boards));
    const Model lip =
        Panel(RectOutline({0, 0}, {0.03f, Reach(outline).y}), look.leaves.Shaded(0.55f)).At({0, 0, 0.035f});
    // The leaf was drawn in the place it has in the opening. Moving it by -hinge brings the hinge
    // to x = 0, so that it can turn there. The lip covers the joint of a double door, so a single
    // leaf has none.
    return (boards + strap.Repeated(2, {0, 0.92f, 0}) + knob + (look.isDouble ? lip : Model())).At({-hinge, 0, 0});
}

Model Doorway(const DoorLook& look) {
    const Paint hall{Palette::Gloom.color, Brush::Plain, 0.45f};
    const Model doorway = look.frame + Panel(look.opening, hall).At({0, 0, 0.02f});
    // The frame is lifted to the threshold first and trimmed at the wall's foot afterwards; in the
    // other order the cut would take a strip off the frame.
    return doorway.At({0, Threshold, 0}).Cut({0, 0.01f, 0}, Axis::Down);
}

DoorLeaf HangLeaf(Object& graphics, const MeshPtr& mesh, float hingeX) {
    Object& hinge = graphics.AddChild("Leaf", {hingeX, Threshold, HingeDepth});
    // The sign of hingeX mirrors the boards for the left leaf, so both leaves share one mesh. It
    // must not be 0, which would flatten the boards. The scale is on a child, so the hinge itself
    // turns without being mirrored.
    Show(hinge.AddChild("Boards").SetLocalScale({glm::sign(hingeX), 1, 1}), mesh, 0);
    return {hinge, OpenAngle * glm::sign(hingeX)};
}

/// In the lowest layer a doorway would be drowned, so it becomes a low hatch above a landing stage.
void KeepAboveWater(Object& piece, Object& graphics, Object& spawnPoint) {
    DressByPlace(piece, [&](Vec3 at) {
        const bool inWater = at.y < 1;
        const float floor = inWater ? 1.66f : 0;
        // The floor of 1.66 lies just above the water at 1.5. At 0.46 of its height, a doorway
        // that reaches 2.09 with its threshold ends at about 2.62, still within the tile's 3. Both
        // cases set every value, so dressing the piece again in a higher layer restores the full
        // door.
        graphics.SetLocalPosition({0, floor, 0}).SetLocalScale(inWater ? Vec3(0.8f, 0.46f, 1) : Vec3(1));
        // The spawn point is no child of the graphics, so it has to be raised here as well. That
        // also keeps it out of their scaling.
        spawnPoint.SetLocalPosition({0, floor + 0.01f, 0.5f});
    });
}

Template::Builder Doorset(const Facade& facade, const DoorLook& look, const Model& step) {
    // The step is built into the frame's mesh, so over water it is raised and scaled together with
    // the doorway.
    return [frame = (Doorway(look) + step).Build(), leaf = Leaf(look).Build(), hinge = Reach(look.opening).x,
            isDouble = look.isDouble, standsInWater = facade.standsInWater](Object& piece) {
        Object& graphics = piece.AddChild("Graphics");
        Object& spawnPoint = piece.AddChild("Spawn point", {0, 0.01f, 0.5f});
        GlowAtNight(Show(graphics, frame, 0), {0, 1.9f, 0.8f}, WindowLight);
        // Leaves must be hung before WelcomePeople, which is handed the finished list.
        std::vector<DoorLeaf> leaves{HangLeaf(graphics, leaf, hinge)};
        if (isDouble) leaves.push_back(HangLeaf(graphics, leaf, -hinge));
        if (standsInWater) KeepAboveWater(piece, graphics, spawnPoint);
        piece.Add<Door>().spawnPointTransform = spawnPoint;
        WelcomePeople(spawnPoint, leaves);
        AddPuff(piece);
    };
}

/// Parts that are null are left out. Without any part there is no template.
Template Assembled(const char* name, std::vector<Template::Builder> parts) {
    // The loop below calls each part without asking, so null builders have to be gone by then.
    std::erase(parts, nullptr);
    if (parts.empty()) return {};
    return {name, [parts](Object& piece) {
                for (const Template::Builder& build : parts) build(piece);
            }};
}

}  // namespace

Template WallPiece(const Facade& facade, const Model& model) { return Assembled("Wall", {Wall(facade, model)}); }

Template GroundWallPiece(const Facade& facade, const GroundLook& look) {
    // Footing and plinth become one model, so they appear and vanish together as the ground below
    // comes and goes.
    return Assembled("Wall", {Wall(facade, look.wall), Footing(facade, look.footing + facade.plinth), Boat(look.boat)});
}

Template WindowPiece(const Facade& facade, const Model& model) { return {"Window", Window(MeshOf(facade, model))}; }

Template GroundWindowPiece(const Facade& facade, const Model& model) {
    return Assembled("Window", {Window(MeshOf(facade, model)), Footing(facade, facade.plinth)});
}

Template HighWindowPiece(const Facade& facade, const Model& model) {
    // The dormer stays hidden until a sloping roof stands before the window, and is left out if
    // the facade has none.
    return Assembled("Window", {Window(MeshOf(facade, model)), LeanToDormer(facade)});
}

Template DoorPiece(const Facade& facade, const DoorLook& look, const Model& step) {
    // The plinth would run across the doorway. Everything left of the opening's edge is cut away
    // and the rest is mirrored: for an opening 1.3 wide, a plinth 3 wide keeps the parts from 0.7
    // to 1.5 on both sides.
    const Model besideDoor = facade.plinth.Cut({Reach(look.opening).x + 0.05f, 0, 0}, Axis::Left).Paired();
    return Assembled("Door", {Doorset(facade, look, step), Footing(facade, besideDoor)});
}

}  // namespace hamletry

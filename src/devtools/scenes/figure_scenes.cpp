/*
 * Builds three scenes round figures and moving parts: a line-up of the townsfolk, a figure dressed
 * from sets of meshes, and a chain of spring bones under a moving trolley. Each scene sets up its
 * camera and platform, then its objects, and finally a panel whose callbacks act on those objects
 * by reference. The objects must therefore exist before the panel and last as long as it can call
 * them. The first two scenes share the gait buttons, which reach every animator under the object
 * they are given.
 */
#include "characters/people/character_animator.h"
#include "characters/props/prop_component.h"
#include "content/kit/kit.h"
#include "content/people/anatomy.h"
#include "content/people/figures.h"
#include "content/people/pastimes.h"
#include "content/people/townsfolk.h"
#include "devtools/demos/demo_controller.h"
#include "devtools/demos/dither_by_camera_distance.h"
#include "devtools/demos/ping_pong_move.h"
#include "devtools/figures/modular_figure.h"
#include "devtools/figures/spring_bone.h"
#include "devtools/meshes/quad_experiments.h"
#include "devtools/scenes/stage.h"
#include "devtools/scenes/tool_panel.h"
#include "devtools/scenes/tool_scenes.h"

namespace hamletry {
namespace {

/// For every figure on or under an object.
void AddGaitButtons(ToolPanel& panel, const Object& figures) {
    // Each switch is set to whether its name equals the chosen gait, so choosing one clears the
    // other, and the empty name of "Stand" clears both. The callback keeps only a view of the
    // name, which must therefore point to lasting text such as a literal or a constant.
    const auto play = [&figures](std::string_view gait) {
        return [&figures, gait] {
            for (Animator* animator : figures.GetAllInChildren<Animator>())
                for (const char* name : {CharacterAnimator::WalkingSwitch, CharacterAnimator::ClimbingSwitch})
                    animator->SetBool(name, name == gait);
        };
    };
    panel.AddButtons({{"Stand", play("")},
                      {"Walk", play(CharacterAnimator::WalkingSwitch)},
                      {"Climb", play(CharacterAnimator::ClimbingSwitch)}});
}

/// Each character is given the clips of another pastime, as a prop would give them.
void ShowPastimes(const DemoController& lineUp, bool shown) {
    using namespace InteractionAnimation;
    constexpr Pastime Standing[] = {Pastime::Chat, Pastime::Admire, Pastime::Rummage, Pastime::Peer, Pastime::Lean};
    // The index wraps round the five pastimes, so a sixth character chats like the first.
    for (std::size_t index = 0; const Ref<Animator>& character : lineUp.m_demoCharacters) {
        const PastimeClips& clips = ClipsOf(Standing[index++ % std::size(Standing)]);
        // The clips are replaced before the switches change, so that an interaction starting now
        // finds the new ones.
        character->Overrides().Set(EnterClip, clips.enter);
        character->Overrides().Set(IdleClip, clips.idle);
        character->Overrides().Set(ExitClip, clips.exit);
        // The two switches are set to opposite values, so hiding the pastimes ends the interaction
        // as well as clearing it.
        character->SetBool(InteractingSwitch, shown);
        character->SetBool(EndedSwitch, !shown);
    }
}

DemoController& AddLineUp() {
    // One disc mesh is shared by all bodies, and each body's renderer for it starts disabled.
    const MeshPtr spotlight = Cylinder(0.5f, 0.02f, 20, Palette::Yellow).Build();
    Object& lineUp = Object::Create("Line-up");
    // The row is centred on x = 0 at a spacing of 1: five figures would stand from -2 to 2.
    // `ssize` is signed, so the subtraction cannot wrap round for an empty list.
    Vec3 place{-0.5f * (std::ssize(Figures()) - 1), 0, -4};
    for (const SkinnedMeshPtr& figure : Figures()) {
        Object& body = lineUp.AddChild(figure->name, place).SetLocalRotation(Yaw(180));
        Show(body, spotlight, 0).SetEnabled(false);
        AddFigure(body, figure);
        place.x += 1;
    }
    // The controller is added last, when all the bodies are already children of the line-up.
    return lineUp.Add<DemoController>();
}

/// A screen that dissolves as it comes closer.
void AddDitheredScreen() {
    Object& screen = Object::Create("Screen").SetPosition({-1.5f, 0, 0.6f}).SetLocalScale(Vec3(3));
    // The quad is packed into byte streams and unpacked again, so this screen also shows a mesh
    // that has made the round trip.
    screen.Add<MeshRenderer>(PackedQuad(StreamLayout::Interleaved).Unpack(),
                             Material{.baseColor = Palette::Blue.color});
    // Moving along z changes the distance to the camera, so the dithering varies without any
    // action by the user.
    screen.Add<PingPongMove>().m_movement = {0, 0, 1.6f};
    auto& dither = screen.Add<DitherByCameraDistance>();
    dither.MinDistance = -3.25f;
    dither.MaxDistance = 230;
    dither.DitherSize = 1 / 32.f;
}

void AddWardrobeButtons(ToolPanel& panel, ModulesShaker& shaker) {
    // The set is read when a button is pressed, not when it is made. A change of gender or package
    // therefore dresses the figure again in the set worn last by number.
    const auto wearChosenSet = [&shaker] { shaker.SetAll(shaker.set_numeration); };
    std::vector<ToolPanel::Operation> genders, packages, sets;
    // The index and the helper are copied into the callback because both are gone by the time the
    // button is pressed; the shaker alone is held by reference.
    for (int index = 0; index < std::ssize(shaker.Gender); ++index)
        genders.push_back({shaker.Gender[index], [=, &shaker] { shaker.gender_idx = index, wearChosenSet(); }});
    for (const std::string& package : shaker.other_packages)
        packages.push_back({"Package " + package, [=, &shaker] { shaker.package_mark = package, wearChosenSet(); }});
    // The last number is included. The text from `Numeration` serves both as the label and as the
    // value to look up.
    for (int number = shaker.first_set_number; number <= shaker.last_set_number; ++number) {
        const std::string set = ModulesShaker::Numeration(number);
        sets.push_back({"Set " + set, [=, &shaker] { shaker.set_numeration = set, wearChosenSet(); }});
    }
    // The list holds pointers so that the vectors themselves can be moved from; elements of an
    // initializer list are constant and would be copied.
    for (auto* row : {&genders, &packages, &sets}) panel.AddButtons(std::move(*row));
    panel.AddButton("Mix within the package", [&shaker] { shaker.RandomizeAll(); });
    panel.AddButton("Mix all packages", [&shaker] { shaker.RandomizeAllOther(); });
}

/// A string of beads that hangs from `parent`.
void AddChain(Object& parent, int links) {
    constexpr float Length = 0.45f;
    const Vec3 tip = Length * Axis::Down;
    const Paint paints[] = {Palette::Red, Palette::Yellow, Palette::Blue};
    Object* joint = &parent;
    for (int link = 0; link < links; ++link) {
        // Every bone becomes the child of the one before, so a swing carries on down the chain.
        // The first sits at the parent's origin and the others 0.45 below their parent: six links
        // reach 2.7 down, from the trolley's 3.4 to 0.7 when hanging straight.
        joint = &joint->AddChild("Bone", link == 0 ? Vec3(0) : tip);
        Show(*joint, (Rod(Vec3(0), tip, 0.025f, 6, Palette::Iron) + Ball(0.14f, paints[link % 3], 10).At(tip)).Build(),
             0);
        auto& bone = joint->Add<SpringBone>();
        // The spring's end has to match the end of the drawn rod and the next bone's offset, hence
        // the shared `tip`.
        bone.springEnd = tip;
        bone.useSpecifiedRotation = true;
        bone.bounciness = 160;
        bone.dampness = 12;
    }
}

}  // namespace

void BuildLineUpScene(const Workspace&) {
    AddOrbitCamera(AddToolControls(), {{0, 0.6f, -2.4f}, 13, {0, 20}});
    AddPlatform({0, 0, -2}, 5.6f);
    DemoController& lineUp = AddLineUp();
    AddDitheredScreen();

    ToolPanel panel("Line-up", "The blue screen is dithered by its distance from the camera.");
    panel.AddButton("Spread out", [&lineUp] { lineUp.SpreadStandingPos(); });
    // The line-up's owner is the parent of all the bodies, so one button changes the gait of the
    // whole row.
    AddGaitButtons(panel, lineUp.Owner());
    panel.AddSwitch("Pastimes", false, [&lineUp](bool shown) { ShowPastimes(lineUp, shown); });
}

void BuildMixerScene(const Workspace&) {
    AddOrbitCamera(AddToolControls(), {{0, 0.75f, 0}, 3.4f, {-22, 10}});
    AddPlatform(Vec3(0), 0.9f);
    // The shaker's owner serves the gait buttons below, so clothes and gait can be changed
    // independently.
    ModulesShaker& shaker = AddModularFigure(Object::Create("Figure").SetRotation(Yaw(180)));

    ToolPanel panel("Mixer", "Dresses a figure from named sets of meshes.");
    AddWardrobeButtons(panel, shaker);
    AddGaitButtons(panel, shaker.Owner());
}

void BuildSpringScene(const Workspace&) {
    constexpr float Height = 3.4f, Span = 2.2f;
    AddOrbitCamera(AddToolControls(), {{0, 1.3f, 0}, 9, {-15, 12}});
    AddPlatform(Vec3(0), 2.9f);
    // The posts rise 0.15 above the rod, which joins them at height 3.4 from x = -2.2 to 2.2.
    const Model gantry = Box({0.2f, Height + 0.15f, 0.2f}, Palette::Timber, 0.03f).At({Span, 0, 0}).Paired() +
                         Rod({-Span, Height, 0}, {Span, Height, 0}, 0.05f, 8, Palette::Iron);
    Show(Object::Create("Gantry"), gantry.Build(), 0);

    Object& trolley = Object::Create("Trolley").SetPosition({0, Height, 0});
    Show(trolley, Box(Vec3(0.3f), Palette::Brass, 0.04f).At({0, -0.15f, 0}).Build(), 0);
    auto& mover = trolley.Add<PingPongMove>();
    mover.m_movement = {0.9f, 0, 0};
    mover.m_speed = 2.2f;
    AddChain(trolley, 6);

    ToolPanel panel("Spring bones", "Each bead swings behind the one above it.");
    // Only the mover is disabled, so the bones keep working and the chain can swing out after the
    // trolley stops.
    panel.AddSwitch("Move the trolley", true, [&mover](bool on) { mover.SetEnabled(on); });
    // The starting value matches what `AddChain` sets on each bone, and the callback changes all
    // bones together.
    panel.AddSwitch("Spring back", true, [&trolley](bool on) {
        for (SpringBone* bone : trolley.GetAllInChildren<SpringBone>()) bone->useSpecifiedRotation = on;
    });
}

}  // namespace hamletry

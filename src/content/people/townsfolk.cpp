/*
 * Assembles a townsperson from an animated figure and the components that move, guide and steer
 * it. The person object carries the behaviour and the collider, while a child named "Body" carries
 * the animator, the renderer and the bones. Character fixes the order: the figure comes first
 * because the other steps need its animator, and the legs come before the mind, which looks up a
 * component that they add. Townsfolk wraps this in one template per figure.
 */
#include "content/people/townsfolk.h"

#include "characters/doors/animated_door.h"
#include "characters/people/character_animation_event_listener.h"
#include "characters/people/character_animator.h"
#include "characters/people/character_component.h"
#include "characters/people/character_movement.h"
#include "characters/people/character_navigator.h"
#include "characters/props/character_point_of_interest_interaction.h"
#include "characters/steering/character_manual_navigator.h"
#include "content/kit/kit.h"
#include "content/navigation/nav_kit.h"
#include "content/people/figures.h"
#include "content/people/gaits.h"
#include "content/people/markers.h"
#include "content/people/skeleton.h"
#include "engine/physics/collider.h"
#include "world/effects/clickable_object.h"

namespace hamletry {
namespace {

void AddLegs(Object& person, Animator& animator) {
    person.Add<CharacterComponent>();
    person.Add<CharacterAnimator>().animator = animator;

    auto& movement = person.Add<CharacterMovement>();
    // The gaits are timed to the same constant, so steps and movement stay together.
    movement.blockMoveDuration = StrideDuration;
    movement.turnDuration = 0.22f;

    auto& grounder = person.Add<CharacterGrounder>();
    // The ground is checked from the body, not from the person that carries it.
    grounder.groundCheckTransform = animator.Owner();
    grounder.detectableSurfaceLayers = Layers::Mask(GroundLayer());
    // The listener sits beside the animator whose clips carry the events, and is handed the
    // grounder that lives on the person.
    animator.Owner().Add<CharacterAnimationEventListener>().characterGrounder = grounder;
}

void AddMind(Object& person, Animator& animator) {
    auto& interaction = person.Add<CharacterPointOfInterestInteraction>();
    // Requires that AddLegs has already run on this person.
    interaction.characterAnimator = person.Get<CharacterAnimator>();
    interaction.animatorComponent = animator;

    using enum CharacterNavigator::State;
    auto& navigator = person.Add<CharacterNavigator>();
    // Three of the seven entries are for walking, and two each for standing and for using
    // something.
    navigator.statePatternsList = {Walking, Walking, Walking, Idle, Idle, Interacting, Interacting};
    navigator.idleStateDurationMinMax = {3, 8};
    navigator.walkStateDurationMinMax = {5, 12};
    // From the next slot to a few houses away; a draw larger than the floor within reach finds no end, and the person
    // stands a while instead.
    navigator.moveDestinationMinDistance = 1;
    navigator.moveDestinationMaxDistance = 200;
    navigator.interestPointsDetectionDistance = 16;
}

void AddSteering(Object& person) {
    person.layer = AgentLayer();
    auto& target = person.Add<BoxCollider>();
    target.center = {0, 0.75f, 0};
    // With its centre at 0.75 the box reaches from 0.05 to 1.45 above the feet.
    target.size = {0.7f, 1.4f, 0.7f};

    auto& manual = person.Add<CharacterManualNavigator>();
    manual.clickableObject = person.Add<ClickableObject>();
    // Both markers are children of the person and so follow it; each starts hidden.
    manual.characterHighlightObj = AddMarker(person, PersonMarker());
    manual.selectedHighlightObj = AddMarker(person, SteeredMarker());
    manual.selectedColor = SteeredColor;
    manual.highlightedColor = SteerableColor;
}

Template Character(const SkinnedMeshPtr& figure) {
    // The figure is captured by value, so the template keeps its own handle to the mesh after the
    // loop in Townsfolk has ended.
    return {figure->name, [figure](Object& person) {
                Animator& animator = AddFigure(person.AddChild("Body"), figure);
                AddLegs(person, animator);
                AddMind(person, animator);
                AddSteering(person);
            }};
}

}  // namespace

Animator& AddFigure(Object& body, const SkinnedMeshPtr& figure) {
    auto& animator = body.Add<Animator>(TownsfolkController());
    auto& renderer = body.Add<SkinnedMeshRenderer>();
    renderer.mesh = figure;
    renderer.material = TownMaterial();
    renderer.animator = animator;
    // Joints come parent first, so the parent's bone is already in the list when a child asks for
    // it. Animator and renderer get the bones in the same order, which is also the order of the
    // tracks in a recorded clip.
    for (const Joint& joint : Skeleton()) {
        Object& parent = joint.parent == Bone::Count ? body : *renderer.bones[joint.parent];
        animator.AddBone(*renderer.bones.emplace_back(parent.AddChild(joint.name, joint.position)));
    }
    return animator;
}

const std::vector<Template>& Townsfolk() {
    static const auto all = [] {
        std::vector<Template> templates;
        for (const SkinnedMeshPtr& figure : Figures()) templates.push_back(Character(figure));
        return templates;
    }();
    return all;
}

}  // namespace hamletry

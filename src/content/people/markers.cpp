/*
 * Builds the meshes that mark people and slots, each on its first use and shared from then on.
 * Person markers have their origin at the feet and slot markers at the slot's centre, so the
 * latter are moved down by half a slot. AddMarker hangs such a mesh under an object.
 */
#include "content/people/markers.h"

#include "content/people/anatomy.h"
#include "content/town/feedback.h"

namespace hamletry {
namespace {

constexpr Color White;
const Vec3 SlotFloor{0, -0.5f, 0};

Model FloorRing() { return Ring(0.46f, 0.09f, White, 20).Rotated(Vec3(-90, 0, 0)).At({0, 0.07f, 0}); }

}  // namespace

const MeshPtr& PersonMarker() {
    static const MeshPtr mesh = FloorRing().Build();
    return mesh;
}

const MeshPtr& SteeredMarker() {
    // Only x and z are scaled, so the wider ring stays at the height of 0.07.
    static const MeshPtr mesh =
        (FloorRing().Scaled(Vec3(1.25f, 1, 1.25f)) + Round({{0, 1.7f}, {0.36f, 2.3f}, {0, 2.5f}}, White)).Build();
    return mesh;
}

const MeshPtr& SlotMarker() {
    static const MeshPtr mesh = FloorRing().At(SlotFloor).Build();
    return mesh;
}

const MeshPtr& GoalMarker() {
    static const MeshPtr mesh = [] {
        const Model pennant = Panel({{0, 0.62f}, {0.45f, 0.8f}, {0, 0.98f}}, White).TwoSided();
        return (FloorRing() + Cylinder(0.025f, 1, 5, White) + pennant.Turned(40)).At(SlotFloor).Build();
    }();
    return mesh;
}

// The marker is a child object of its own, so it can be hidden without hiding `parent`.
HighlightObject& AddMarker(Object& parent, const MeshPtr& mesh) {
    Object& marker = parent.AddChild("Marker");
    marker.SetActive(false);
    return AddHighlight(marker, mesh);
}

}  // namespace hamletry

/*
 * Lists the small props and makes them usable. Each entry joins a model and a footprint with an
 * optional function that equips the placed prop with lights, water or spots for people. A spot
 * names a pastime, the slot from which it is approached, the place where the person stands, and
 * the direction faced. These places are measured against the models, so a prop's shape and its
 * spots have to change together.
 */
#include "content/props/prop_catalogue.h"

#include "content/kit/night_light.h"
#include "content/nature/water_pieces.h"
#include "content/navigation/usable_kit.h"
#include "content/props/prop_models.h"
#include "content/props/prop_template.h"
#include "content/town/feedback.h"
#include "content/town/town.h"
#include "engine/render/particle_system.h"
#include "placement/props/small_prop_placement_system.h"

namespace hamletry {
namespace {

using namespace PropModels;

/// The slot that a two-by-two prop was placed by, seen from its middle.
const Vec3 ClickedQuarter{-0.5f, 0, -0.5f};

void AddSpray(Object& fountain) {
    auto& spray = fountain.AddChild("Spray", FountainSpout).Add<ParticleSystem>();
    spray.looping = true;
    spray.count = 70;
    spray.lifetime = 0.92f;
    // Leaving the scatter aside, a drop climbs for 2.1 / 7.2 = 0.29 seconds, to 0.31 above the
    // spout, and ends its 0.92 seconds about 1.1 below it.
    spray.velocity = {0, 2.1f, 0};
    spray.scatter = {0.8f, 0.1f, 0.8f};
    spray.acceleration = {0, -7.2f, 0};
    spray.startSize = 0.07f;
    spray.endSize = 0.09f;
    spray.startColor = Color::Hex(0xFFFFFF, 0.95f);
    spray.endColor = Color::Hex(0xBDEBF2, 0.6f);
}

void EquipBench(MeshRenderer& bench) { MakeUsable(bench.Owner(), Vec3(0), {{Pastime::Sit, Axis::Forward, Vec3(0)}}); }

void EquipTable(MeshRenderer& table) {
    // The places use the same distance as the stools in the model. The two people face opposite
    // ways, 15 and 195 degrees, each towards the side they came from.
    MakeUsable(table.Owner(), Vec3(0),
               {{Pastime::Sit, {-1, 0, 1}, {-StoolDistance, 0, 0}, 15},
                {Pastime::Sit, {1, 0, -1}, {StoolDistance, 0, 0}, 195}});
}

void EquipLamp(MeshRenderer& lamp) {
    GlowAtNight(lamp, LampFlame, StreetLight);
    MakeUsable(lamp.Owner(), Vec3(0), SpotsAround(Vec3(0), Pastime::Lean, 0.36f));
}

void EquipBarrel(MeshRenderer& barrel) {
    // Hands work 0.4 ahead of the spot, which from 0.66 is 0.26 from the middle and so over the
    // barrel.
    MakeUsable(barrel.Owner(), Vec3(0), SpotsAround(Vec3(0), Pastime::Rummage, 0.66f));
}

void EquipPlanter(MeshRenderer& planter) {
    // The rim is expected 0.4 ahead: 0.75 - 0.4 = 0.35, and the pot's rim has a radius of 0.36.
    MakeUsable(planter.Owner(), Vec3(0), SpotsAround(Vec3(0), Pastime::Peer, 0.75f));
}

void EquipStall(MeshRenderer& stall) {
    // Both spots are in front of the counter. The first stands at 1.02, so hands 0.4 ahead meet
    // the counter's edge at 0.62; the second keeps further back and turns aside by 10 degrees.
    MakeUsable(stall.Owner(), ClickedQuarter,
               {{Pastime::Rummage, {-0.5f, 0, 1.5f}, {-0.4f, 0, 1.02f}, 180},
                {Pastime::Chat, {0.5f, 0, 1.5f}, {0.4f, 0, 1.15f}, 190}});
}

/// People look over the rim of a round, two-by-two prop from four sides.
void InviteToRim(Object& basin, float radius) {
    // The middle of a two-by-two prop lies on a corner between slots, so slot centres are at
    // halves. This one is just outside the footprint, and quarter turns lead to other slot
    // centres, such as (1.5, 0, -0.5).
    const Vec3 approach(0.5f, 0, 1.5f);
    std::vector<UsableSpot> spots;
    for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
        // People stand on the line from the middle to their slot, 0.32 outside the rim, and look
        // back along it. For the well that is 0.76 + 0.32 = 1.08 from the middle.
        const Vec3 outward = Yaw(turn) * Normalized(approach);
        spots.push_back(
            {Pastime::Peer, Yaw(turn) * approach, outward * (radius + 0.32f), EulerAngles(LookRotation(-outward)).y});
    }
    MakeUsable(basin, ClickedQuarter, spots);
}

void EquipWell(MeshRenderer& well) { InviteToRim(well.Owner(), 0.76f); }

void EquipFountain(MeshRenderer& fountain) {
    // The water is a child of its own because it needs another material than the stone; its mesh
    // is built once for all fountains.
    static const MeshPtr water = FountainWater().Build();
    fountain.Owner().AddChild("Water").Add<MeshRenderer>(water, FreshWater());
    AddSpray(fountain.Owner());
    InviteToRim(fountain.Owner(), 0.97f);
}

void EquipStatue(MeshRenderer& statue) {
    MakeUsable(statue.Owner(), Vec3(0), SpotsAround(Vec3(0), Pastime::Admire, 1.15f));
}

// The light is moved 0.3 forward from the flame, away from the wall.
void EquipLantern(MeshRenderer& lantern) { GlowAtNight(lantern, LanternFlame + 0.3f * Axis::Forward, LanternLight); }

}  // namespace

const std::vector<Template>& PropCatalogue() {
    // Entries without a function are plain decoration. Moving or removing an entry would change
    // what the saved places refer to.
    static const std::vector<Template> props{
        PropTemplate("bench", Bench(), Footprint::OneSlot, EquipBench),
        PropTemplate("table", Table(), Footprint::ThreeInARow, EquipTable),
        PropTemplate("lamp", Lamp(), Footprint::OneSlot, EquipLamp),
        PropTemplate("barrel", Barrel(), Footprint::OneSlot, EquipBarrel),
        PropTemplate("planter", Planter(), Footprint::OneSlot, EquipPlanter),
        PropTemplate("stall", Stall(), Footprint::TwoByTwo, EquipStall),
        PropTemplate("well", Well(), Footprint::TwoByTwo, EquipWell),
        PropTemplate("fountain", Fountain(), Footprint::TwoByTwo, EquipFountain),
        PropTemplate("statue", Statue(), Footprint::OneSlot, EquipStatue),
        PropTemplate("lantern", Lantern(), Footprint::Wall, EquipLantern),
        PropTemplate("sign", Sign(), Footprint::Wall),
        PropTemplate("flowerbox", FlowerBox(), Footprint::Wall),
    };
    return props;
}

void AddSmallProps(Town& town) {
    using enum SlotData;
    auto& props = town.AddSystem<SmallPropPlacementSystem>("Small props");
    props.placeablePropsList = PropCatalogue();
    props.replaceableSlotsList = {Empty, Vegetation, Fence};
    // Roads are flat and terraces lie exactly at the top of their voxel, so every prop comes to stand on the floor.
    props.plazaYOffset = -1;
    props.buildingYOffset = 0;
    props.allowedColor = AllowedColor.WithAlpha(0.75f);
    props.notAllowedColor = NotAllowedColor;
    props.tileEffects = AddTileEffects(props.Owner(), Sounds::Prop());
    props.graphicsEffects = AddBounce(props.Owner());
}

}  // namespace hamletry

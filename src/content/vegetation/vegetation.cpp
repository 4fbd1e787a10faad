/*
 * Sets up the system that grows small plants on stone. Flora holds a template for each plant and
 * the vegetation types that mix them. The types name one another by address as weighted
 * neighbours, and AddVegetation passes pointers to them on to the system. Flora must therefore
 * stay in one place for as long as a town uses it.
 */
#include "content/vegetation/vegetation.h"

#include "addons/vegetation/small_vegetation_addon_system.h"
#include "content/kit/kit.h"
#include "content/town/feedback.h"
#include "content/town/legend.h"
#include "content/town/town.h"
#include "content/vegetation/plant_models.h"

namespace hamletry {
namespace {

// The mesh is built once, when the template is made, and the builder captures it, so plants of one
// kind share it.
Template Plant(const char* name, const Model& model) {
    Material material = TownMaterial();
    material.castsShadows = false;
    return {name, [mesh = model.Build(), material](Object& plant) { plant.Add<MeshRenderer>(mesh, material); }};
}

/// Lawn suggests nothing to its neighbours, so that anything may spring up in it. The other kinds spread a few slots
/// before they give way to lawn again.
struct Flora {
    // Turf has a builder that adds nothing: the slot counts as grown but looks bare.
    const Template turf{"Turf", [](Object&) {}};
    const Template tuft = Plant("Tuft", Grass(1, 0.2f, 1));
    const Template tufts = Plant("Two tufts", Grass(2, 0.17f, 2));
    const Template tallGrass = Plant("Tall grass", Grass(3, 0.36f, 3));
    const Template thinGrass = Plant("Thin grass", Grass(2, 0.3f, 4));
    const Template shrub = Plant("Shrub", Shrub(5));
    const Template daisies = Plant("Daisies", Blossoms(3, Palette::Whitewash, Palette::Yellow, 6));
    const Template buttercups = Plant("Buttercups", Blossoms(2, Palette::Yellow, Palette::Brass.Shaded(0.8f), 8));
    const Template poppies = Plant("Poppies", Blossoms(3, Color::Hex(0xE8553F), Palette::Gloom, 10));
    const Template pinks = Plant("Pinks", Blossoms(2, Palette::Pink, Palette::Whitewash, 12));
    const Template lavender = Plant("Lavender", FlowerSpikes(3, Color::Hex(0x9A84D6), 14));
    const Template lupins = Plant("Lupins", FlowerSpikes(2, Color::Hex(0x7FA3E6), 16));

    /// Save files name a plant by its place here, so the list may grow at its end only.
    const std::vector<Template> all{turf,    tuft,       tufts,   tallGrass, thinGrass, shrub,
                                    daisies, buttercups, poppies, pinks,     lavender,  lupins};

    const VegetationTypeSO lawn{"Lawn", {turf, turf, turf, tuft, tufts}};
    // Meadow names itself with weight 5 and lawn twice with 4, so lawn has 8 of the 13 parts and a
    // meadow tends to end after a few slots.
    const VegetationTypeSO meadow{"Meadow",
                                  {tallGrass, thinGrass, tallGrass, thinGrass, tufts, tallGrass, shrub},
                                  {{&meadow, 5}, {&lawn, 4}, {&lawn, 4}}};
    // The patch passes itself on while it is still being built. That works because Spreading only
    // takes its address and reads nothing from it.
    const VegetationTypeSO daisyPatch{"Daisy patch", {daisies, daisies, buttercups}, Spreading(daisyPatch)};
    const VegetationTypeSO poppyPatch{"Poppy patch", {poppies, poppies, pinks}, Spreading(poppyPatch)};
    const VegetationTypeSO lavenderPatch{"Lavender patch", {lavender, lavender, lupins}, Spreading(lavenderPatch)};

    std::vector<VegetationTypeSO::WeightedVegetation> Spreading(const VegetationTypeSO& flowers) const {
        // The flowers hold 6 of 13 parts, lawn 5 and meadow 2. Lawn and meadow are members of the
        // same Flora, so a copy of it would still point into the first one.
        return {{&flowers, 6}, {&lawn, 5}, {&meadow, 2}};
    }
};

}  // namespace

void AddVegetation(Town& town) {
    using enum SlotData;
    // Static, because the system keeps pointers into it after this function returns. Further towns
    // would share the same plants.
    static const Flora flora;
    auto& plants = town.AddSystem<SmallVegetationAddonSystem>("Vegetation");
    plants.allGrassList = flora.all;
    plants.smallVegetations = {&flora.meadow, &flora.daisyPatch, &flora.poppyPatch, &flora.lavenderPatch};
    // The four types above stay in front and lawn fills the rest, which makes 36 of the 40 entries
    // lawn.
    plants.smallVegetations.resize(40, &flora.lawn);
    plants.randomlyRotate = plants.randomlyMirror = true;
    plants.yOffset = -0.5f;
    plants.graphicsEffects = AddBounce(plants.Owner());
    // A range of delays lets neighbouring plants spring up one after another rather than all at
    // once.
    plants.graphicsEffects->randomStartDelay = {0.15f, 0.4f};

    plants.thisSlotPossibilities = {Empty, Vegetation};
    plants.compatibleDownNeighbours = {AnyStone};
    // Grass returns to the very slot that something has left.
    plants.neighboringInfluencersList = AllBut({Empty, Vegetation});
    plants.influenceRangeSide = plants.influenceUpDownRange = 0;
}

}  // namespace hamletry

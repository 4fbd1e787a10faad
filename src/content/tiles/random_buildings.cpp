/*
 * Builds the storeys of two building styles as meshes, and gives generators the templates that
 * stack them. A Stack holds a mesh for each storey and colour; Run makes a template that piles
 * them up, and Building and Stock hand such templates to a generator. The templates keep a pointer
 * to their Stack, so it has to outlive them. For that reason each Stack is a static, which later
 * generators share.
 */
#include "content/tiles/random_buildings.h"

#include "content/kit/show.h"
#include "content/tiles/house_colours.h"
#include "content/tiles/storeys.h"
#include "world/tiles/random_building_generator.h"

namespace hamletry {
namespace {

constexpr float StoreyHeight = 3;
constexpr int TallestTower = 4;
const Vec3 CentreToFloor(0, -StoreyHeight / 2, 0);

/// The meshes of one style of building.
class Stack {
public:
    Stack(std::string name, int colours, const std::function<Model(Storey, int colour)>& model, const Model& cornice)
        : name(std::move(name)), cornice(cornice.Build()) {
        for (std::size_t storey = 0; storey < storeys.size(); ++storey)
            for (int colour = 0; colour < colours; ++colour)
                storeys[storey].push_back(model(Storey(storey), colour).Build());
    }

    /// A run of storeys. One that something else stands on has no cornice.
    Template Run(Storey lowest, int height, bool finished) const {
        return {name, [=, this](Object& run) {
                    // A finished run of 3 that starts with Fronted has that storey at 0 and Upper
                    // ones at 3 and 6, the last of them with the cornice.
                    for (int level = 0; level < height; ++level) {
                        Object& storey = run.AddChild("Storey", {0, level * StoreyHeight, 0});
                        ShowStorey(storey, level == 0 ? lowest : Storey::Upper);
                        if (finished && level == height - 1) Show(storey.AddChild("Cornice"), cornice, 0);
                    }
                }};
    }

private:
    void ShowStorey(Object& object, Storey storey) const {
        const std::vector<MeshPtr>& colours = storeys[static_cast<int>(storey)];
        // The first colour stands in until the place is known. HouseColourAt gives indices below
        // HouseColours.size(), so a stack with more than one colour needs at least that many.
        MeshRenderer& renderer = Show(object, colours[0], 0);
        if (colours.size() > 1) DressByPlace(object, [&](Vec3 at) { renderer.SetMesh(colours[HouseColourAt(at)]); });
    }

    std::string name;
    // Indexed by the value of the Storey, so a new kind of storey has to come before Count.
    std::array<std::vector<MeshPtr>, static_cast<int>(Storey::Count)> storeys;
    MeshPtr cornice;
};

Template Building(const Stack& stack, RandomBuilding::Variant variant, Storey lowest) {
    std::vector<Template> towers;
    for (int height = 1; height <= TallestTower; ++height) towers.push_back(stack.Run(lowest, height, true));
    return {"Random building", [=](Object& object) {
                auto& building = object.Add<RandomBuilding>();
                building.variant = variant;
                building.heightWiseTemplatesArray = towers;
                // Leads from a voxel's centre to its floor, 1.5 lower, where the origin of a
                // storey belongs.
                building.heightWiseBuildingPositionOffset = building.modularBuildingPositionOffset = CentreToFloor;
                building.modulesHeight = StoreyHeight;
            }};
}

void Stock(RandomBuildingGenerator& generator, const Stack& stack) {
    generator.randomBuildingsArray = {
        Building(stack, RandomBuilding::Variant::StoneVariant, Storey::Fronted),
        Building(stack, RandomBuilding::Variant::LargeBuildingVariant, Storey::OnBuilding)};
    // The top and full pieces end a building and so carry the cornice; the mid and bottom pieces
    // leave it out.
    generator.topPiece = stack.Run(Storey::Upper, 1, true);
    generator.midPiece = stack.Run(Storey::Upper, 1, false);
    generator.fullPiece = stack.Run(Storey::OnStone, 1, true);
    generator.bottompiece = stack.Run(Storey::OnStone, 1, false);
    generator.fullPieceWhenDownIsLargeBuilding = stack.Run(Storey::OnBuilding, 1, true);
    generator.midPieceWhenDownIsLargeBuilding = stack.Run(Storey::OnBuilding, 1, false);
}

}  // namespace

void StockWithTownHouses(RandomBuildingGenerator& generator) {
    static const Stack houses(
        "Town house", HouseColours.size(),
        [](Storey storey, int colour) { return TownHouseStorey(storey, HouseColours[colour]); }, TownHouseCornice());
    Stock(generator, houses);
}

void StockWithTowers(RandomBuildingGenerator& generator) {
    static const Stack towers(
        "Tower", 1, [](Storey storey, int) { return TowerStorey(storey); }, TowerCornice());
    Stock(generator, towers);
}

}  // namespace hamletry

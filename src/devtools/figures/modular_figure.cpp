/*
 * Cuts simple townspeople into a wardrobe of named meshes and dresses a figure from it. For each
 * outfit and gender, the person's limbs are split by height and by face colour into shapes, each
 * tied to the bones that carry it. The mesh names follow the shaker's element names, because it
 * finds meshes by comparing strings. Each module is a child renderer that borrows the bones,
 * animator and material of the body's own renderer. The wardrobe is built on the first call and
 * then serves later figures too.
 */
#include "devtools/figures/modular_figure.h"

#include "content/people/anatomy.h"
#include "content/people/townsfolk.h"
#include "engine/animation/animator.h"

namespace hamletry {
namespace {

constexpr Color Skin = Color::Hex(0xF7C4A2), HairColor = Color::Hex(0x6E4129);
// In the limb model's own space. The elbow and knee pads use the same heights, so a pad stays on
// its cut when a value changes.
constexpr float ElbowHeight = -0.1f, KneeHeight = -0.14f;
constexpr int SetsInPackage = 3;

struct Outfit {
    const char* package;
    int number;
    std::uint32_t top, bottom, trim, shoes;
};

// Each package needs the numbers 1 to SetsInPackage. A gap would leave the shaker without a mesh
// of that name, and it would hide the module.
constexpr Outfit Outfits[] = {
    {"AA", 1, 0xE2443C, 0x31508C, 0xFFC928, 0x6A4430}, {"AA", 2, 0x25A6A0, 0xEFD288, 0xF7892E, 0x33262B},
    {"AA", 3, 0xFDF8EE, 0x55896A, 0x4884CF, 0xC24B3F}, {"BB", 1, 0x9259B5, 0x33262B, 0xE9E6EA, 0x33262B},
    {"BB", 2, 0x3B3F47, 0x8A1F1A, 0xE0B04E, 0x6A4430}, {"BB", 3, 0xF58BB0, 0xFDF8EE, 0x9259B5, 0xF58BB0},
};

using Shape = std::vector<std::pair<Bone::Index, Model>>;
using Shapes = std::map<std::string, Shape>;

Model Above(const Model& model, float height) { return model.Cut({0, height, 0}, Axis::Down); }
Model Below(const Model& model, float height) { return model.Cut({0, height, 0}, Axis::Up); }

/// The faces of a limb that have this colour, or all the others.
Model Sorted(const Model& limb, Color color, bool wanted) {
    std::vector<Model::Face> faces = limb.Faces();
    // The first corner decides for the whole face. Calls with true and with false therefore divide
    // a limb in two, with no face lost or doubled.
    std::erase_if(faces, [&](const Model::Face& face) { return (face[0].color == color) != wanted; });
    return Model(std::move(faces));
}

// Set 1 shows hair with a small ball in the trim colour, set 2 a brimmed hat, and any other number
// a pointed one. Both outlines end at 0 in their first coordinate, which closes the hat at its
// tip.
Model Headwear(int number, Color trim) {
    if (number == 1) return Ball(0.13f, HairColor).At({0, 0.33f, -0.12f}) + Ball(0.06f, trim).At({0, 0.31f, 0.02f});
    const Outline brimmed{{0.42f, 0.12f}, {0.26f, 0.19f}, {0.22f, 0.35f}, {0, 0.38f}};
    const Outline pointed{{0.31f, 0.12f}, {0.26f, 0.27f}, {0, 0.62f}};
    return Round(number == 2 ? brimmed : pointed, trim).Rotated(Vec3(-20, 0, 0));
}

void AddLimbs(Shapes& shapes, const FigureParts& person, const Outfit& outfit, char gender, char side) {
    const Bone::Index arm = side == 'L' ? Bone::LeftArm : Bone::RightArm;
    const Bone::Index leg = side == 'L' ? Bone::LeftLeg : Bone::RightLeg;
    const Color trim = Color::Hex(outfit.trim), shoes = Color::Hex(outfit.shoes);
    // The sleeve is whatever on the arm is not skin, and the hand below is the skin. A top in
    // exactly the skin colour would end up in the hand.
    const Model sleeve = Sorted(person[arm], Skin, false), hose = Sorted(person[leg], shoes, false);
    const auto gendered = [&](const char* part) -> Shape& {
        return shapes[fmt::format("{}_{}_{}", part, gender, side)];
    };
    const auto unisex = [&](const char* part) -> Shape& { return shapes[fmt::format("{}_{}", part, side)]; };

    gendered("Arm") = {{arm, Above(sleeve, ElbowHeight)}};
    gendered("Forearm") = {{arm, Below(sleeve, ElbowHeight)}};
    gendered("Hand") = {{arm, Sorted(person[arm], Skin, true)}};
    gendered("Calf") = {{leg, Below(hose, KneeHeight)}};
    gendered("Foot") = {{leg, Sorted(person[leg], shoes, true)}};
    // The hips are already in this entry when ShapesOf calls, and each side adds its upper leg. An
    // assignment, as for the other elements, would throw away the hips and the first leg.
    shapes[fmt::format("Legs_{}", gender)].emplace_back(leg, Above(hose, KneeHeight));
    // Grows with the set: the radius is 0.093 for set 1 and 0.109 for set 3.
    unisex("Pauldron") = {{arm, Ball(0.085f + 0.008f * outfit.number, trim).Scaled({1, 0.7f, 1}).At({0, 0.01f, 0})}};
    unisex("Elbow") = {{arm, Ball(0.05f, trim).At({0, ElbowHeight, -0.04f})}};
    unisex("Knee") = {{leg, Ball(0.05f, trim).At({0, KneeHeight, 0.05f})}};
}

Shapes ShapesOf(const Outfit& outfit, char gender) {
    const Color top = Color::Hex(outfit.top), trim = Color::Hex(outfit.trim);
    const FigureParts person =
        Person({Skin, HairColor, top, top, Color::Hex(outfit.bottom), Color::Hex(outfit.shoes), gender == 'F'}, {}, {});
    // Tilts by -14, 0 and 14 degrees for the sets 1, 2 and 3, so that they can be told apart.
    const Model brow = Box({0.09f, 0.018f, 0.02f}, HairColor).Rotated(Vec3(0, 0, 14 * (outfit.number - 2)));
    // The radius runs from 0.085 in set 1 to 0.135 in set 3.
    const Model beard = Ball(0.06f + 0.025f * outfit.number, HairColor).Scaled({1.3f, 0.8f, 0.7f});
    const Model cape =
        Polygon({{-0.14f, 0.4f, -0.12f}, {0.14f, 0.4f, -0.12f}, {0.3f, -0.15f, -0.3f}, {-0.3f, -0.15f, -0.3f}}, trim);

    Shapes shapes{
        {"Belt", {{Bone::Chest, Band(0.08f, 0.15f, trim, 0.016f)}}},
        {"Cape", {{Bone::Chest, cape.TwoSided()}}},
        {"Eyebrows", {{Bone::Head, OnHead(brow, 25, 9, 0.005f).Paired().At(HeadCenter)}}},
        {"Facial_Hair", {{Bone::Head, OnHead(beard, 0, -50).At(HeadCenter)}}},
        {fmt::format("Hair_{}", gender), {{Bone::Head, Headwear(outfit.number, trim).At(HeadCenter)}}},
        {fmt::format("Head_{}", gender), {{Bone::Head, person[Bone::Head]}, {Bone::Eyes, person[Bone::Eyes]}}},
        {fmt::format("Legs_{}", gender), {{Bone::Hips, person[Bone::Hips]}}},
        {fmt::format("Torso_{}", gender), {{Bone::Chest, person[Bone::Chest]}}}};
    for (const char side : {'L', 'R'}) AddLimbs(shapes, person, outfit, gender, side);
    return shapes;
}

std::vector<SkinnedMeshPtr> ModelWardrobe() {
    std::vector<SkinnedMeshPtr> wardrobe;
    for (const Outfit& outfit : Outfits) {
        Shapes shapes = ShapesOf(outfit, 'M');
        // Moves over only the names that are not there yet. Elements without a gender, such as
        // "Belt", and the beard thus keep the shape made in the pass for 'M', and each name occurs
        // once per outfit.
        shapes.merge(ShapesOf(outfit, 'F'));
        for (const auto& [element, shape] : shapes) {
            SkinnedMesh mesh{
                fmt::format("{}_{}_{}", element, outfit.package, ModulesShaker::Numeration(outfit.number))};
            for (const auto& [bone, model] : shape) mesh.parts.push_back({bone, model.Build()});
            wardrobe.push_back(std::make_shared<const SkinnedMesh>(std::move(mesh)));
        }
    }
    return wardrobe;
}

Object& AddModule(Object& body, const std::string& element) {
    const SkinnedMeshRenderer& skeleton = *body.Get<SkinnedMeshRenderer>();
    auto& renderer = body.AddChild(element).Add<SkinnedMeshRenderer>();
    renderer.material = skeleton.material;
    renderer.bones = skeleton.bones;
    renderer.animator = skeleton.animator;
    return renderer.Owner();
}

}  // namespace

ModulesShaker& AddModularFigure(Object& body) {
    static const std::vector<SkinnedMeshPtr> wardrobe = ModelWardrobe();
    // Comes first, because AddModule reads the skeleton from the renderer that the body has by
    // then.
    AddFigure(body, nullptr);
    auto& shaker = body.Add<ModulesShaker>();
    shaker.loadedMeshes = wardrobe;
    shaker.other_packages = {"AA", "BB"};
    shaker.first_set_number = 1;
    shaker.last_set_number = SetsInPackage;
    // Elements without a gender are in both lists; the check below gives them one module instead
    // of two.
    for (const char gender : {'M', 'F'})
        for (const std::string& element : ModulesShaker::Elements(gender))
            if (!shaker.modules.contains(element)) shaker.modules[element] = AddModule(body, element);
    // Besides putting on the first set, this hides the women's modules, since each man's element
    // switches off its counterpart.
    shaker.SetAll(shaker.set_numeration);
    return shaker;
}

}  // namespace hamletry

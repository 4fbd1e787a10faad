/*
 * Dresses a character by swapping the meshes on its modules, one element at a time. The outfit
 * methods get the present gender's elements from BeginOutfit and send each through SetElement.
 * That shows the module in place of its counterpart and has findMesh look for the name joined from
 * element, package and numeration. When chance is allowed, a missing name leads to further draws,
 * up to a fixed limit.
 */
#include "devtools/figures/modules_shaker.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace hamletry {
namespace {

constexpr int MostRetries = 100;
const std::string FacialHair = "Facial_Hair";

/// '#' stands for the gender.
constexpr std::string_view ElementOrder[] = {
    "Belt",        "Cape",        "Elbow_L", "Elbow_R",  "Eyebrows", "Knee_L",      "Knee_R",   "Pauldron_L",
    "Pauldron_R",  "Arm_#_L",     "Arm_#_R", "Calf_#_L", "Calf_#_R", "Facial_Hair", "Foot_#_L", "Foot_#_R",
    "Forearm_#_L", "Forearm_#_R", "Hair_#",  "Hand_#_L", "Hand_#_R", "Head_#",      "Legs_#",   "Torso_#"};

std::string ForGender(std::string_view pattern, char gender) {
    std::string element(pattern);
    std::ranges::replace(element, '#', gender);
    return element;
}

/// The other gender's element; empty for one that has none.
std::string Counterpart(const std::string& element) {
    // "Arm_M_L" gives "Arm_F_L" and the other way round. A pattern without '#' reads the same for
    // both genders and is passed over, so "Belt" gives an empty string.
    for (const std::string_view pattern : ElementOrder) {
        const std::string male = ForGender(pattern, 'M'), female = ForGender(pattern, 'F');
        if (male != female && (element == male || element == female)) return element == male ? female : male;
    }
    return {};
}

}  // namespace

std::vector<std::string> ModulesShaker::Elements(char gender) {
    std::vector<std::string> elements;
    for (const std::string_view pattern : ElementOrder)
        if (gender == 'M' || pattern != FacialHair) elements.push_back(ForGender(pattern, gender));
    return elements;
}

Object* ModulesShaker::Module(const std::string& element) const {
    const auto found = modules.find(element);
    return found == modules.end() ? nullptr : found->second.Get();
}

void ModulesShaker::ChooseGenderOf(const std::string& element) const {
    const std::string counterpart = Counterpart(element);
    if (Object* other = Module(counterpart)) other->SetActive(false);
    // Other elements keep their state here, and the mesh found later decides. The module is used
    // without a check because SetElement has already made sure that it exists.
    if (!counterpart.empty() || element == FacialHair) Module(element)->SetActive(true);
}

void ModulesShaker::SetElement(const std::string& element, const std::string& numeration, bool randomOtherPackages,
                               bool randomSamePackage) {
    Object* object = Module(element);
    auto* renderer = object ? object->Get<SkinnedMeshRenderer>() : nullptr;
    if (!renderer)
        return Log::Error(
            "SkinnedMeshRenderer Not found! Check game object assignment or make sure that element exist");
    // Both early exits come before the first change, so the module and its counterpart stay as
    // they were.
    if (randomOtherPackages && !HasOtherPackages()) return;

    ChooseGenderOf(element);
    const std::string& package = randomOtherPackages ? Random.Pick(other_packages) : package_mark;
    renderer->mesh =
        findMesh(element, package, numeration, randomOtherPackages || randomSamePackage, randomOtherPackages);
    // With "000" and no such mesh, the active state is left alone and the renderer just holds no
    // mesh. Any other missing mesh hides the module.
    if (renderer->mesh || numeration != "000") object->SetActive(renderer->mesh != nullptr);
}

SkinnedMeshPtr ModulesShaker::findMesh(const std::string& element, std::string package, std::string numeration,
                                       bool random, bool randomOtherPackages) const {
    // The first pass tries the very name asked for, so a mesh that exists is never replaced by a
    // random one. After it come up to 100 draws, which makes 101 names at most.
    for (int retries = 0;; ++retries) {
        const std::string name = fmt::format("{}_{}_{}", element, package, numeration);
        const auto found = std::ranges::find(loadedMeshes, name, &SkinnedMesh::name);
        if (found != loadedMeshes.end()) return *found;
        if (!random) {
            Log::Warning(
                "Mesh {} not found! Make sure the object should exist or target MESH collection (in case of random "
                "mixing between packages) has at least one instance on the stage",
                name);
            return nullptr;
        }
        if (retries == MostRetries) break;
        numeration = RandomNumeration();
        // Without this flag the draws stay in the package that was passed in.
        if (randomOtherPackages) package = Random.Pick(other_packages);
    }
    Log::Warning(
        "Mesh {}_{} not found any in random range! Make sure the object should exist or it has at least one instance "
        "on the stage",
        element, package);
    return nullptr;
}

std::string ModulesShaker::RandomNumeration() const {
    // The upper end of the range is exclusive, hence the + 1: with 1 and 3 the draw gives "001",
    // "002" or "003".
    return Numeration(Random.Range(first_set_number, last_set_number + 1));
}

bool ModulesShaker::HasOtherPackages() const {
    if (other_packages.empty()) Log::Error("No other package reference marks in section 'Other_packages'");
    return !other_packages.empty();
}

std::vector<std::string> ModulesShaker::BeginOutfit() const {
    // The beard is not among the women's elements and has no counterpart, so nothing else would
    // hide it.
    if (Object* beard = Module(FacialHair); beard && gender_idx != 0) beard->SetActive(false);
    return Elements(gender_idx == 0 ? 'M' : 'F');
}

void ModulesShaker::SetAll(const std::string& numeration) {
    for (const std::string& element : BeginOutfit()) SetElement(element, numeration);
}

void ModulesShaker::RandomizeAll() {
    // Stays within package_mark, where a missing number is drawn again.
    for (const std::string& element : BeginOutfit()) SetElement(element, RandomNumeration(), false, true);
}

void ModulesShaker::RandomizeAllOther() {
    // Checked here as well, so that the error is logged once and not for each element, and the
    // beard is not touched.
    if (!HasOtherPackages()) return;
    for (const std::string& element : BeginOutfit()) SetElement(element, RandomNumeration(), true);
}

}  // namespace hamletry

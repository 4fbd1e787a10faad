#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/scene/object.h"

namespace hamletry {

/// Dresses a modular character from named sets of meshes. A mesh is called ELEMENT_PACKAGE_NUMERATION, as in
/// "Torso_F_AA_003", and the numeration "000" stands for "nothing".
class ModulesShaker : public Component {
public:
    std::string package_mark = "AA";
    std::vector<std::string> other_packages;
    int first_set_number = 0, last_set_number = 10;  ///< For random numerations; both included.
    std::string set_numeration = "001";              ///< The set that the designer has chosen.
    std::vector<std::string> Gender{"Male", "Female"};
    int gender_idx = 0;  ///< Anything but 0 is female.

    /// By element, as `Elements` names them. Each object has a `SkinnedMeshRenderer`.
    std::map<std::string, Ref<Object>> modules;
    std::vector<SkinnedMeshPtr> loadedMeshes;

    /// A whole character's elements in the order of dressing, for the gender 'M' or 'F'.
    static std::vector<std::string> Elements(char gender);
    /// 7 gives "007", and 10 "010".
    static std::string Numeration(int number) { return (number <= 9 ? "00" : "0") + std::to_string(number); }

    /// Shows a module in place of the other gender's, with a new mesh; it is hidden when there is no such mesh.
    /// With either flag, a mesh that is missing is replaced by a random one.
    void SetElement(const std::string& element, const std::string& numeration, bool randomOtherPackages = false,
                    bool randomSamePackage = false);

    void SetAll(const std::string& numeration);
    void RandomizeAll();
    void RandomizeAllOther();

private:
    Object* Module(const std::string& element) const;
    void ChooseGenderOf(const std::string& element) const;
    /// The present gender's elements; what that gender does not have is hidden.
    std::vector<std::string> BeginOutfit() const;
    SkinnedMeshPtr findMesh(const std::string& element, std::string package, std::string numeration, bool random,
                            bool randomOtherPackages) const;
    std::string RandomNumeration() const;
    bool HasOtherPackages() const;
};

}  // namespace hamletry

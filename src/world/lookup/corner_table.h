#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "world/lookup/corner_configuration.h"
#include "world/lookup/folder_element_provider.h"

namespace hamletry {
inline namespace Orvenkast {
inline namespace MarchingCubes {

enum class TransformTypes { Yrotation = 0, Xmirror = 1 };

struct ElementTransformed;

/// A model that covers some of the eight voxels around a grid point, which is its origin.
struct LookUpElement {
    std::vector<Template> templates;  ///< The first is drawn.
    std::string configuration = "00000000";
    bool canRotateZ = true;  ///< It may be turned about the vertical axis.
    bool canMirror = true;

    /// Each turn, plain and then mirrored. The results point to this element.
    std::vector<ElementTransformed> getAllTransformations() const;
};

/// An element in one orientation.
struct ElementTransformed {
    const LookUpElement* element = nullptr;
    std::string configuration;
    std::vector<TransformTypes> transformations;

    ElementTransformed copy() const { return *this; }
    ElementTransformed GetRotatedYcopy(int times) const;
    ElementTransformed GetMirroredXcopy() const;
};

/// One way to draw a case.
struct ArrayElementTransformed {
    std::vector<ElementTransformed> templatesToSpawn;
};

/// One of the 256 cases, and every way, in every order, to cover its filled corners.
struct MarchingCubeCase {
    std::string neighbours;
    std::vector<ArrayElementTransformed> solutions;

    MarchingCubeCase() = default;
    MarchingCubeCase(std::string neighbours, const std::vector<ElementTransformed>& lookups);

private:
    void RecursiveSearch(const std::string& current, const std::vector<ElementTransformed>& candidates,
                         std::vector<ElementTransformed>& chosen);
};

/// The eight-corner table of a tile kind. Its cases point into it, so it is not copied.
class LookUpTable : public IFolderElementProvider {
public:
    explicit LookUpTable(std::vector<LookUpElement> elements) : lookUpElementsSource(std::move(elements)) {}
    LookUpTable(const LookUpTable&) = delete;

    const std::vector<LookUpElement> lookUpElementsSource;
    /// By the configuration read as a binary number.
    std::array<MarchingCubeCase, 256> table;

    /// Bakes the cases. Throws `std::invalid_argument` for an element that fills no corner.
    void CalculateSolutions();

    /// A file's group is what follows the last "-" of its name.
    FileGroups GetFolderElements(const std::filesystem::path& folderPath) const override;
};

}  // namespace MarchingCubes
}  // namespace Orvenkast
}  // namespace hamletry

/*
 * Bakes, for each of the 256 ways to fill the corners around a grid point, the sets of elements
 * that cover it. CalculateSolutions expands the source elements into their allowed orientations
 * and builds one MarchingCubeCase per index, whose constructor drops contradicting candidates and
 * searches the rest by backtracking. The solutions keep pointers into lookUpElementsSource, so
 * they are valid only while their table lives. GetFolderElements stands apart and sorts model
 * files into groups.
 */
#include "world/lookup/corner_table.h"

#include "engine/core/log.h"

namespace hamletry {

// An element that may both turn and mirror gives eight results. A symmetric one gives equal
// configurations more than once, and these are kept.
std::vector<ElementTransformed> LookUpElement::getAllTransformations() const {
    std::vector<ElementTransformed> all;
    for (int turns = 0; turns < (canRotateZ ? 4 : 1); ++turns) {
        all.push_back(ElementTransformed{this, configuration}.GetRotatedYcopy(turns));
        if (canMirror) all.push_back(all.back().GetMirroredXcopy());
    }
    return all;
}

ElementTransformed ElementTransformed::GetRotatedYcopy(int times) const {
    ElementTransformed turned = copy();
    for (int turn = 0; turn < times; ++turn) {
        turned.configuration = StaticTools::Ypermutate(turned.configuration);
        turned.transformations.push_back(TransformTypes::Yrotation);
    }
    return turned;
}

ElementTransformed ElementTransformed::GetMirroredXcopy() const {
    ElementTransformed mirrored = copy();
    mirrored.configuration = StaticTools::Xmirror(configuration);
    mirrored.transformations.push_back(TransformTypes::Xmirror);
    return mirrored;
}

MarchingCubeCase::MarchingCubeCase(std::string neighbours, const std::vector<ElementTransformed>& lookups)
    : neighbours(std::move(neighbours)) {
    // A candidate that contradicts the case ends every branch that takes it.
    std::vector<ElementTransformed> candidates, chosen;
    // The parameter of the same name has been moved from, hence the explicit member.
    for (const ElementTransformed& candidate : lookups)
        if (StaticTools::AreMatchable(this->neighbours, candidate.configuration)) candidates.push_back(candidate);
    RecursiveSearch("????????", candidates, chosen);
}

void MarchingCubeCase::RecursiveSearch(const std::string& current, const std::vector<ElementTransformed>& candidates,
                                       std::vector<ElementTransformed>& chosen) {
    if (StaticTools::AreEqual(StaticTools::DropQuestions(current), neighbours)) return solutions.push_back({chosen});
    for (const ElementTransformed& candidate : candidates) {
        if (!StaticTools::AreCombinable(current, candidate.configuration)) continue;
        chosen.push_back(candidate);
        RecursiveSearch(StaticTools::Combine(current, candidate.configuration), candidates, chosen);
        chosen.pop_back();
    }
}

void LookUpTable::CalculateSolutions() {
    std::vector<ElementTransformed> candidates;
    for (const LookUpElement& element : lookUpElementsSource) {
        // It could be chosen again and again, and the search would never end.
        if (StaticTools::CountChars(element.configuration, '1') == 0)
            throw std::invalid_argument(fmt::format("The element \"{}\" fills no corner.", element.configuration));
        for (ElementTransformed& turned : element.getAllTransformations()) candidates.push_back(std::move(turned));
    }
    // Index 5 becomes "00000101", the case with corners 5 and 7 filled.
    for (int i = 0; i < 256; ++i) table[i] = MarchingCubeCase(StaticTools::CaseInt2Str(i), candidates);
}

auto LookUpTable::GetFolderElements(const std::filesystem::path& folderPath) const -> FileGroups {
    FileGroups groups;
    if (!std::filesystem::is_directory(folderPath)) {
        Log::Info("Folder '{}' not found.", folderPath.string());
        return groups;
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(folderPath)) {
        if (!file.is_regular_file() || file.path().extension() != ".fbx") continue;
        const std::string name = file.path().stem().string();
        // A name without "-" is its own key, because npos + 1 wraps to 0. One that ends in "-" has
        // an empty key and is skipped.
        const std::string key = name.substr(name.find_last_of('-') + 1);
        if (!key.empty()) groups[key].push_back(file.path());
    }
    return groups;
}

}  // namespace hamletry

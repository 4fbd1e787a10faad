#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hamletry {
inline namespace Orvenkast {
inline namespace MarchingCubes {

/// A table for which a designer keeps model files in a folder.
class IFolderElementProvider {
public:
    using FileGroups = std::map<std::string, std::vector<std::filesystem::path>>;

    virtual ~IFolderElementProvider() = default;

    std::filesystem::path FolderPath;

    /// The model files below a folder, grouped by the element that they are for.
    virtual FileGroups GetFolderElements(const std::filesystem::path& folderPath) const = 0;
};

}  // namespace MarchingCubes
}  // namespace Orvenkast
}  // namespace hamletry
